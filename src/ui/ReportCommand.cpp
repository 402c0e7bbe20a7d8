#include "ui/ReportCommand.h"

#include "app/Folders.h"
#include "fit/AnalysisDefFile.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/MeasurementTime.h"
#include "fit/ReferenceLibrary.h"
#include "measurement/AnalysisRefusal.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/StrictNumber.h"
#include "platform/ModalSeam.h"
#include "platform/SaveFileDialog.h"
#include "report/ReportContent.h"
#include "report/ReportNotes.h"
#include "report/ReportNumber.h"
#include "report/ReportText.h"
#include "sample/FileDigest.h"
#include "sample/SampleRegister.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CTesseloDlg.h"
#include "ui/GraphExport.h"
#include "ui/ReportPdf.h"

#include <QFile>

#include <climits>
#include <ctime>
#include <deque>

namespace {

constexpr char kPdfFilter[] = "PDFファイル(*.pdf)|*.pdf||";
constexpr char kNothingLoaded[] = "報告する測定がありません。ファイルを読み込んでください。";
constexpr char kTemplateDamaged[] = "ReportTemplate.txt の記述に間違いがあります。"
                                    "「報告書の設定...」で直してください。\n\n報告書は保存されませんでした。";
constexpr char kNoNumber[] = "報告書番号を取れませんでした。ReportTemplate.txt の report_number と "
                             "ReportCounter.txt を確かめてください。\n\n報告書は保存されませんでした。";

void ShowStop(CTesseloDlg& window, const char* message)
{
    platform::ShowMessageBox(&window, message, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

// The sample details of a slot's file: the sample register's row, found by
// the digest of the file's bytes, over the file's own values.
SampleDetails SlotDetails(
    const Measurement& measurement, const std::string& path, const SampleRegister& samples)
{
    std::string digest;
    const SampleEntry* entry = Sha256OfFile(path, digest) ? samples.Find(digest) : nullptr;
    return EffectiveSampleDetails(measurement, entry, nullptr);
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

// The measurement with the weight and the container of its details, as the
// analysis takes them. An .ats container that is no code has no efficiency.
Measurement Described(const Measurement& measurement, const SampleDetails& details)
{
    Measurement described = measurement;
    described.weightGrams = details.weightGrams;
    described.geometry = details.geometry;
    if (described.ats && details.geometry != measurement.geometry) {
        long long code = 0;
        described.ats->geometryCode = ParseInteger(details.geometry, code) && code >= 0 && code <= INT_MAX
            ? static_cast<int>(code)
            : -1;
    }
    return described;
}

void SaveReport(CTesseloDlg& window, bool memo)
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

    ReportTemplate lab;
    std::string error;
    if (ReadReportTemplate(workFolder, lab, error) == TemplateState::Damaged) {
        ShowStop(window, kTemplateDamaged);
        return;
    }
    AnalysisSettings analysis {};
    if (ReadWindowDef(workFolder, analysis.windows) == -1)
        ShowStop(window, kWindowDefErrorMessage);
    EfficiencyTable efficiencies {};
    if (ReadEfficiencyDef(workFolder, efficiencies) == -1)
        ShowStop(window, kEfficiencyDefErrorMessage);
    else
        analysis.efficiencies = &efficiencies;
    AnalysisDef analysisDef;
    ReadAnalysisDef(workFolder, analysisDef);
    SampleRegister samples;
    ReadSampleRegister(workFolder, samples, error);
    std::vector<ReferenceEntry> entries;
    ReadReferenceDef(workFolder, entries);
    const ReferenceLibrary references = LoadReferenceLibrary(workFolder, LoadMeasurement);
    const SamplingDate issued = LocalDate(std::time(nullptr));

    const struct {
        const std::optional<Measurement>& measurement;
        const std::string& file;
        int shift;
    } slotsShown[] = { { window.m_slot1, window.m_slot1FileName, window.m_bShiftOn1 ? window.m_nShift1 : 0 },
        { window.m_slot2, window.m_slot2FileName, window.m_bShiftOn2 ? window.m_nShift2 : 0 } };
    std::deque<Measurement> described; // the reports point into it
    std::vector<MeasurementReport> reports;
    for (const auto& slot : slotsShown) {
        if (!slot.measurement)
            continue;
        ReportInputs inputs;
        inputs.lab = lab;
        if (!NextReportNumber(workFolder, lab.reportNumber, issued.year, issued.month, issued.day,
                inputs.reportNumber, error)) {
            ShowStop(window, kNoNumber);
            return;
        }
        inputs.issued = issued;
        inputs.sample = SlotDetails(*slot.measurement, slot.file, samples);
        inputs.shift = slot.shift;
        const Measurement& m = described.emplace_back(Described(*slot.measurement, inputs.sample));
        if (references.ResponsesFor(m.geometry) != nullptr)
            inputs.calibration = ReferenceCalibrationLines(entries, m.geometry);
        analysis.decayCorrection = inputs.sample.sampled.has_value();
        analysis.samplingTime = inputs.sample.sampled ? LocalMoment(*inputs.sample.sampled) : 0;
        const MeasurementAnalysisSettings methods { analysis, &references, analysisDef.screeningLevel };
        reports.push_back({ ReportContentFor(inputs, m, AnalyseMeasurement(m, slot.shift, methods)), &m });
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
