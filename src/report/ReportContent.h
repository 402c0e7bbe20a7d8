// What one customer report says, worked out from the analysis of one
// measurement: the page's texts ready to be laid out, and the operator's
// notes for the "解析メモ" page that is printed only when asked for. No
// local path, no slot name, no instruction to the operator reaches the
// customer's page.
//
// Every text here is UTF-8: the lab's and the customer's texts may hold
// characters that CP932 lacks, so the program's own texts are converted to
// them rather than the other way round. The program's words are in the user
// interface's language.
#pragma once

#include "app/ProgramOptions.h"
#include "fit/FitAnalysis.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/ReferenceDefFile.h"
#include "fit/WindowScreening.h"
#include "measurement/Measurement.h"
#include "report/ReportTemplate.h"
#include "sample/SampleDetails.h"
#include "spectrum/SampleAnalysis.h"

#include <optional>
#include <string>
#include <vector>

// One line of the sample block or the method block.
struct ReportField {
    std::string label;
    std::string value;
};

// A result the customer reads: per nuclide, and the caesium sum.
struct ReportResultRow {
    std::string nuclide; // "137Cs", "134Cs + 137Cs"
    std::string line; // the gamma line counted, "662 keV"; empty for the fit
    std::string result; // "< 検出限界値 (0.93 Bq/kg)", "94.8 ± 7.5 (k = 2)", or "—"
    std::string remark; // why there is no result, or "ピークあり (BG未補正)"
};

enum class ReportMethod { Fit, Window };

enum ReportSampleField {
    SampleIdField,
    SampleNameField,
    CustomerField,
    SampledField,
    ReceivedField,
    ContainerField,
    WeightField
};

struct ReportContent {
    std::string labName, labAddress, labPhone;
    std::string reportNumber; // as the template's pattern made it
    std::string issued; // "2026年12月01日 08:30"
    // ID, name, customer, sampling date, receipt, container, weight (in the
    // order of ReportSampleField), then the remark when there is one.
    std::vector<ReportField> sample;
    ReportMethod method = ReportMethod::Window;
    std::vector<ReportResultRow> results; // Bq/kg
    ReportResultRow sum; // 134Cs + 137Cs
    std::string verdictCode; // VerdictCode(); empty when no verdict could be reached
    std::string verdict; // its text with the reasons, or why there is none
    int screeningLevel = kDefaultScreeningLevel; // Bq/kg
    bool fitted = false; // gain and chiSquarePerDof come from a fit
    double gain = 1, chiSquarePerDof = 0;
    // Method, analysis, detector, start, live time, background, calibration,
    // decay correction, limits, uncertainty.
    std::vector<ReportField> methodBlock;
    std::string operatorName, approver;
    int shift = 0; // channels the numbers were counted with; the graph is drawn with it
    std::vector<std::string> notes; // the note codes (as the batch table writes them), each once
    // The "解析メモ" page: the operator's notes, one a line, and the
    // method's table (a header row, then a row per line or nuclide).
    std::vector<std::string> memo;
    std::vector<std::vector<std::string>> memoTable;
};

// What every report takes besides the measurement and its analysis.
struct ReportInputs {
    ReportTemplate lab;
    std::string reportNumber; // FormatReportNumber's text
    SamplingDate issued;
    // The details the analysis was made with: its weight, its container and
    // its sampling date (none: no decay correction).
    SampleDetails sample;
    std::optional<SamplingDate> received; // when the lab received the sample; none: "—"
    int screeningLevel = kDefaultScreeningLevel; // Bq/kg
    // The calibration's date and reference, a line each (UTF-8); empty: not recorded.
    std::vector<std::string> calibration;
    std::vector<std::string> fileNotes; // notes on the file itself, such as unfamiliar_variant
    int shift = 0; // channels, as the analysis counted
};

// The window method's report: analysis counted over windows, screened as
// screening says. The 134Cs row is the 796 keV line that the sum adds; the
// 605 keV line is on the memo page only.
ReportContent WindowReportContent(const ReportInputs& inputs, const Measurement& measurement,
    const SampleAnalysis& analysis, const WindowScreening& screening,
    const EnergyWindow windows[kNuclideLineCount]);

// The fit's report: one row per resolved nuclide.
ReportContent FitReportContent(
    const ReportInputs& inputs, const Measurement& measurement, const FitAnalysis& analysis);

// The report of analysis, by the method it was made with; its screening
// level and its file's notes are the report's.
ReportContent ReportContentFor(
    const ReportInputs& inputs, const Measurement& measurement, const MeasurementAnalysis& analysis);

// The calibration lines of a container that the fit serves: each stored
// reference of geometry with its source's certificate date.
std::vector<std::string> ReferenceCalibrationLines(
    const std::vector<ReferenceEntry>& entries, const std::string& geometry);

// The container as the customer reads it: "容器不明" when empty, the volume
// for an .ats container code (0, 1, 2), else as written.
std::string ContainerLabel(const std::string& geometry, bool atsCode);
