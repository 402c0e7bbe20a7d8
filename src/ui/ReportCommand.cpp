#include "ui/ReportCommand.h"

#include "app/Folders.h"
#include "measurement/AnalysisRefusal.h"
#include "platform/ModalSeam.h"
#include "platform/SaveFileDialog.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExport.h"
#include "ui/ReportPdf.h"

#include <QFile>

namespace {

constexpr char kPdfFilter[] = "PDFファイル(*.pdf)|*.pdf||";
constexpr char kNothingLoaded[] = "報告する測定がありません。ファイルを読み込んでください。";

void ShowStop(CTesseloDlg& window, const char* message)
{
    platform::ShowMessageBox(&window, message, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

// Why a loaded slot cannot be reported, a line each; empty when both can.
std::string Refusals(const CTesseloDlg& window)
{
    std::string refusals;
    if (window.m_slot1)
        refusals += AnalysisRefusal(window.m_slot1FileName, *window.m_slot1);
    if (window.m_slot2) {
        const std::string refusal = AnalysisRefusal(window.m_slot2FileName, *window.m_slot2);
        refusals += (refusals.empty() || refusal.empty() ? "" : "\n") + refusal;
    }
    return refusals;
}

} // namespace

void SaveReportPdf(CTesseloDlg& window)
{
    if (!window.m_slot1 && !window.m_slot2) {
        ShowStop(window, kNothingLoaded);
        return;
    }
    // No report of a measurement its analysis would refuse.
    if (const std::string refusals = Refusals(window); !refusals.empty()) {
        ShowStop(window, refusals.c_str());
        return;
    }
    std::string path;
    if (!platform::ShowSaveFileDialog(
            &window, kPdfFilter, ProposedExportPath(window.m_slot1FileName, "pdf"), path))
        return;

    AnalysisSettings analysis {};
    if (ReadWindowDef(workFolder, analysis.windows) == -1)
        ShowStop(window, kWindowDefErrorMessage);
    EfficiencyTable efficiencies {};
    if (ReadEfficiencyDef(workFolder, efficiencies) == -1)
        ShowStop(window, kEfficiencyDefErrorMessage);
    else
        analysis.efficiencies = &efficiencies;

    const struct {
        const std::optional<Measurement>& measurement;
        const std::string& file;
        int slot;
        int shift;
    } slotsShown[] = { { window.m_slot1, window.m_slot1FileName, 1, window.m_bShiftOn1 ? window.m_nShift1 : 0 },
        { window.m_slot2, window.m_slot2FileName, 2, window.m_bShiftOn2 ? window.m_nShift2 : 0 } };
    std::vector<ReportPage> pages;
    for (const auto& slot : slotsShown) {
        if (slot.measurement)
            pages.push_back({ { slot.slot, slot.file, slot.shift, &*slot.measurement,
                AnalyseSample(*slot.measurement, slot.shift, analysis) } });
    }
    const ReportSettings settings { analysis, window.CurrentDisplayOptions(), window.m_bMarkers != 0,
        QDateTime::currentDateTime() };
    const OutputResult written
        = WriteReportPdf(QFile::decodeName(QByteArray::fromStdString(path)), pages, settings);
    if (written.status != OutputStatus::Written)
        ShowWriteFailure(&window, path, written.status);
}
