#include "ui/ReportCommand.h"

#include "app/Folders.h"
#include "platform/ModalSeam.h"
#include "platform/SaveFileDialog.h"
#include "sample/SampleRegister.h"
#include "sample/SampleValues.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExport.h"
#include "ui/ReportPdf.h"

#include <QFile>

namespace {

constexpr char kPdfFilter[] = "PDFファイル(*.pdf)|*.pdf||";
constexpr char kNothingLoaded[] = "報告する測定がありません。ファイルを読み込んでください。";
constexpr char kRegisterDamaged[]
    = "SampleRegister.csv の記述に間違いがあるため、入力した試料情報は使われません。";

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

    // Each slot as the nuclide dialog counts it: with its effective sample
    // details and its own sampling date.
    SampleRegister sampleRegister;
    std::string registerError;
    if (ReadSampleRegister(workFolder, sampleRegister, registerError) == RegisterState::Damaged)
        ShowStop(window, kRegisterDamaged);
    const struct {
        const std::optional<Measurement>& measurement;
        const std::string& file;
        const std::string& sha256;
        int slot;
        int shift;
    } slotsShown[] = { { window.m_slot1, window.m_slot1FileName, window.m_slot1Sha256, 1,
                           window.m_bShiftOn1 ? window.m_nShift1 : 0 },
        { window.m_slot2, window.m_slot2FileName, window.m_slot2Sha256, 2,
            window.m_bShiftOn2 ? window.m_nShift2 : 0 } };
    std::vector<SampleValues> values;
    values.reserve(2); // the pages point into it
    std::vector<ReportPage> pages;
    for (const auto& slot : slotsShown) {
        if (!slot.measurement)
            continue;
        values.push_back(EffectiveSampleValues(*slot.measurement, sampleRegister.Find(slot.sha256), nullptr));
        pages.push_back({ { slot.slot, slot.file, slot.shift, &values.back().measurement,
                              AnalyseSampleValues(values.back(), slot.shift, analysis) },
            values.back().details });
    }
    const ReportSettings settings { analysis, window.CurrentDisplayOptions(), window.m_bMarkers != 0,
        QDateTime::currentDateTime() };
    const OutputResult written
        = WriteReportPdf(QFile::decodeName(QByteArray::fromStdString(path)), pages, settings);
    if (written.status != OutputStatus::Written)
        ShowWriteFailure(&window, path, written.status);
}
