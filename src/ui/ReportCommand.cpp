/*
 * Saves PDF reports of the measurements loaded in the dialog's two slots. Both menu commands run
 * one sequence: check that the slots can be reported, ask for a path, read the work folder's
 * definition files, then number and analyse each loaded slot and write the reports into a single
 * PDF. A damaged template or a number that cannot be taken ends the command before the PDF is
 * written, while damaged window, efficiency or register files are announced and the report goes
 * on.
 */
#include "ui/ReportCommand.h"

#include "app/Folders.h"
#include "fit/AnalysisDefFile.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/MeasurementTime.h"
#include "fit/ReferenceLibrary.h"
#include "measurement/AnalysisRefusal.h"
#include "measurement/LoadMeasurement.h"
#include "platform/ModalSeam.h"
#include "platform/SaveFileDialog.h"
#include "report/ReportContent.h"
#include "report/ReportNumber.h"
#include "report/ReportText.h"
#include "sample/SampleRegister.h"
#include "sample/SampleValues.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/WindowDefFile.h"
#include "translation/TextLookup.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExport.h"
#include "ui/ReportPdf.h"

#include <QFile>

#include <ctime>
#include <deque>

namespace {

constexpr char kPdfFilter[] = QT_TRANSLATE_NOOP("ReportCommand", "PDFファイル(*.pdf)|*.pdf||");
constexpr char kNothingLoaded[]
    = QT_TRANSLATE_NOOP("ReportCommand", "報告する測定がありません。ファイルを読み込んでください。");
constexpr char kRegisterDamaged[] = QT_TRANSLATE_NOOP(
    "ReportCommand", "SampleRegister.csv の記述に間違いがあるため、入力した試料情報は使われません。");
constexpr char kTemplateDamaged[] = QT_TRANSLATE_NOOP("ReportCommand",
    "ReportTemplate.txt の記述に間違いがあります。"
    "「報告書の設定...」で直してください。\n\n報告書は保存されませんでした。");
constexpr char kNoNumber[] = QT_TRANSLATE_NOOP("ReportCommand",
    "報告書番号を取れませんでした。ReportTemplate.txt の report_number と "
    "ReportCounter.txt を確かめてください。\n\n報告書は保存されませんでした。");

// The context must be the one the QT_TRANSLATE_NOOP marks above use, or the lookup would not match
// their entries.
std::string Text(const char* cp932) { return Translated("ReportCommand", cp932); }

void ShowStop(CTesseloDlg& window, const std::string& message)
{
    platform::ShowMessageBox(
        &window, message.c_str(), platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

// Why a loaded slot cannot be reported, a line each; empty when both can.
std::string Refusals(const CTesseloDlg& window)
{
    std::string refusals;
    if (window.m_slot1)
        refusals += AnalysisRefusal(window.m_slot1FileName, *window.m_slot1);
    if (window.m_slot2) {
        const std::string refusal = AnalysisRefusal(window.m_slot2FileName, *window.m_slot2);
        // The line break goes in only between two refusals: with slot 1 refused and slot 2
        // accepted, the result is slot 1's text with no empty line after it.
        refusals += (refusals.empty() || refusal.empty() ? "" : "\n") + refusal;
    }
    return refusals;
}

void SaveReport(CTesseloDlg& window, bool memo)
{
    if (!window.m_slot1 && !window.m_slot2) {
        ShowStop(window, Text(kNothingLoaded));
        return;
    }
    // No report of a measurement its analysis would refuse.
    if (const std::string refusals = Refusals(window); !refusals.empty()) {
        ShowStop(window, refusals);
        return;
    }
    // The path is asked for before any report number is taken, so cancelling the dialog uses up no
    // number.
    std::string path;
    if (!platform::ShowSaveFileDialog(
            &window, Text(kPdfFilter).c_str(), ProposedExportPath(window.m_slot1FileName, "pdf"), path))
        return;

    ReportTemplate lab;
    std::string error;
    if (ReadReportTemplate(workFolder, lab, error) == TemplateState::Damaged) {
        ShowStop(window, Text(kTemplateDamaged));
        return;
    }
    MeasurementAnalysisSettings settings;
    AnalysisSettings& analysis = settings.window;
    // -1 is answered with a message only; the analysis then runs on the windows as the reader left
    // them.
    if (ReadWindowDef(workFolder, analysis.windows) == -1)
        ShowStop(window, Translated("WindowDefFile", kWindowDefErrorMessage));
    EfficiencyTable efficiencies {};
    // The settings get the table's address only when the file could be read; otherwise the pointer
    // keeps its default. Settings hold pointers to this local table and to references below, so
    // both have to live until the last slot is analysed.
    if (ReadEfficiencyDef(workFolder, efficiencies) == -1)
        ShowStop(window, Translated("EfficiencyDefFile", kEfficiencyDefErrorMessage));
    else
        analysis.efficiencies = &efficiencies;
    AnalysisDef analysisDef;
    ReadAnalysisDef(workFolder, analysisDef);
    settings.screeningLevel = analysisDef.screeningLevel;
    std::vector<ReferenceEntry> entries;
    ReadReferenceDef(workFolder, entries);
    const ReferenceLibrary references = LoadReferenceLibrary(workFolder, LoadMeasurement);
    settings.references = &references;
    // Taken once, so that both slots' reports carry the same date, in the number too, even when
    // midnight passes during the analysis.
    const SamplingDate issued = LocalDate(std::time(nullptr));

    // Each slot as the nuclide dialog counts it: with its effective sample
    // details and its own sampling date.
    SampleRegister sampleRegister;
    std::string registerError;
    if (ReadSampleRegister(workFolder, sampleRegister, registerError) == RegisterState::Damaged)
        ShowStop(window, Text(kRegisterDamaged));
    // References, so no measurement is copied here. A slot's shift counts only while its switch is
    // on: with m_nShift1 at 5 and m_bShiftOn1 off, slot 1 is analysed with 0.
    const struct {
        const std::optional<Measurement>& measurement;
        const std::string& sha256;
        int shift;
    } slotsShown[] = { { window.m_slot1, window.m_slot1Sha256, window.m_bShiftOn1 ? window.m_nShift1 : 0 },
        { window.m_slot2, window.m_slot2Sha256, window.m_bShiftOn2 ? window.m_nShift2 : 0 } };
    // Appending to a deque leaves references to its earlier elements valid; a vector could move
    // them and break the pointers in reports.
    std::deque<SampleValues> values; // the reports point into it
    std::vector<MeasurementReport> reports;
    for (const auto& slot : slotsShown) {
        if (!slot.measurement)
            continue;
        ReportInputs inputs;
        inputs.lab = lab;
        // Each loaded slot takes its own number, before its analysis.
        if (!NextReportNumber(workFolder, lab.reportNumber, issued.year, issued.month, issued.day,
                inputs.reportNumber, error)) {
            ShowStop(window, Text(kNoNumber));
            return;
        }
        inputs.issued = issued;
        inputs.shift = slot.shift;
        // The register is searched by the slot's sha256, not by its file name.
        const SampleValues& sample = values.emplace_back(
            EffectiveSampleValues(*slot.measurement, sampleRegister.Find(slot.sha256), nullptr));
        inputs.sample = sample.details;
        const MeasurementAnalysis result = AnalyseSampleValues(sample, slot.shift, settings);
        // The reference calibration lines go only into a report whose numbers come from the fit,
        // for the geometry the sample was analysed with.
        if (result.method == AnalysisMethod::Fit)
            inputs.calibration = ReferenceCalibrationLines(entries, sample.measurement.geometry);
        reports.push_back({ ReportContentFor(inputs, sample.measurement, result), &sample.measurement });
    }
    ReportOptions options;
    options.display = window.CurrentDisplayOptions();
    options.markers = window.m_bMarkers != 0;
    options.memo = memo;
    const OutputResult written
        = WriteReportPdf(QFile::decodeName(QByteArray::fromStdString(path)), reports, options);
    if (written.status != OutputStatus::Written)
        ShowWriteFailure(&window, path, written.status);
}

} // namespace

void SaveReportPdf(CTesseloDlg& window) { SaveReport(window, false); }

void SaveReportWithMemoPdf(CTesseloDlg& window) { SaveReport(window, true); }
