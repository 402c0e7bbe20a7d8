#include "ui/ReportCommand.h"

#include "app/Folders.h"
#include "fit/AnalysisDefFile.h"
#include "fit/MeasurementAnalysis.h"
#include "measurement/LoadMeasurement.h"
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

} // namespace

void SaveReportPdf(CTesseloDlg& window)
{
    if (!window.m_slot1 && !window.m_slot2) {
        ShowStop(window, kNothingLoaded);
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
    const ReferenceLibrary references = LoadReferenceLibrary(workFolder, LoadMeasurement);
    AnalysisDef analysisDef;
    ReadAnalysisDef(workFolder, analysisDef);
    const MeasurementAnalysisSettings methods { analysis, &references, analysisDef.screeningLevel };
    std::vector<ReportPage> pages;
    for (const auto& slot : slotsShown) {
        if (slot.measurement)
            pages.push_back({ { slot.slot, slot.file, slot.shift, &*slot.measurement,
                AnalyseMeasurement(*slot.measurement, slot.shift, methods) } });
    }
    const ReportSettings settings { analysis, window.CurrentDisplayOptions(), window.m_bMarkers != 0,
        QDateTime::currentDateTime() };
    const OutputResult written
        = WriteReportPdf(QFile::decodeName(QByteArray::fromStdString(path)), pages, settings);
    if (written.status != OutputStatus::Written)
        ShowWriteFailure(&window, path, written.status);
}
