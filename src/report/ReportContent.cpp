/*
 * Turns the analysis of one measurement into the finished texts of a customer report and its memo
 * page. ReportContentFor copies the inputs, takes over the analysis's screening level and file
 * notes, and hands over to the fit's or the window method's builder. Both builders start from
 * CommonContent, merge their note codes, fill the result rows and the sum, then set the verdict,
 * the method block and the memo. The order matters: AddCommonMemo reads the notes, the shift and
 * the verdict text already stored in the content. The program's own CP932 words pass through T or
 * U before they are joined with UTF-8 text.
 */
#include "report/ReportContent.h"

#include "fit/AnalysisNotes.h"
#include "fit/MeasurementTime.h"
#include "measurement/TextEncoding.h"
#include "report/ReportText.h"
#include "spectrum/NuclideData.h"
#include "spectrum/NumberText.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <cstdio>

namespace {

// Marks and numbers that every language writes alike, beyond CP932.
constexpr char kNone[] = u8"—";
// The position in this array is the container code: ContainerLabel compares the geometry with "0",
// "1" and "2" in turn, so reordering the entries changes what is printed.
constexpr const char* kAtsContainers[] = { "1000 ml", "500 ml", "100 ml" };
constexpr char kDefaultLimits[] = u8"ISO 11929 (k = 1.645)";
constexpr char kCesiumSum[] = u8"134Cs + 137Cs";
constexpr char kSumLines[] = u8"796 + 662 keV";
// The ratio is a %s and not a number, because the dash takes its place when there are no degrees
// of freedom.
constexpr char kChiSquare[] = u8"χ²/ν = %s";
constexpr char kMemoChiSquare[] = u8"χ²/ν = %s (ν = %d)";
constexpr char kWindowRange[] = u8"%.1f – %.1f";

// The program's own words (CP932, translated under "ReportContent").
constexpr char kUnknownContainer[] = QT_TRANSLATE_NOOP("ReportContent", "容器不明");

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it unchanged; the
// lookup happens when T is called, in the language then in use.
constexpr char kSampleId[] = QT_TRANSLATE_NOOP("ReportContent", "試料ID");
constexpr char kSampleName[] = QT_TRANSLATE_NOOP("ReportContent", "試料名");
constexpr char kCustomer[] = QT_TRANSLATE_NOOP("ReportContent", "依頼者");
constexpr char kSampled[] = QT_TRANSLATE_NOOP("ReportContent", "採取日時");
constexpr char kReceived[] = QT_TRANSLATE_NOOP("ReportContent", "受付日時");
constexpr char kContainer[] = QT_TRANSLATE_NOOP("ReportContent", "容器");
constexpr char kWeight[] = QT_TRANSLATE_NOOP("ReportContent", "重量");
constexpr char kRemark[] = QT_TRANSLATE_NOOP("ReportContent", "備考");

constexpr char kMethod[] = QT_TRANSLATE_NOOP("ReportContent", "測定方法");
constexpr char kAnalysis[] = QT_TRANSLATE_NOOP("ReportContent", "解析方法");
constexpr char kFitAnalysis[] = QT_TRANSLATE_NOOP(
    "ReportContent", "全スペクトルの最小二乗当てはめ (この容器で測定した参照スペクトルによる)");
constexpr char kWindowAnalysis[]
    = QT_TRANSLATE_NOOP("ReportContent", "核種ウィンドウ法 (この容器には参照スペクトルがありません)");
constexpr char kFitQuality[] = QT_TRANSLATE_NOOP("ReportContent", "当てはめ");
constexpr char kDetector[] = QT_TRANSLATE_NOOP("ReportContent", "検出器");
constexpr char kStart[] = QT_TRANSLATE_NOOP("ReportContent", "測定開始日時");
constexpr char kLiveTime[] = QT_TRANSLATE_NOOP("ReportContent", "測定時間");
// The leading blank belongs to the text, as the unit is appended directly to the number.
constexpr char kSeconds[] = QT_TRANSLATE_NOOP("ReportContent", " 秒");
constexpr char kLiveTimeNote[] = QT_TRANSLATE_NOOP("ReportContent", " 秒 (ライブタイム)");
constexpr char kBackground[] = QT_TRANSLATE_NOOP("ReportContent", "バックグラウンド測定");
constexpr char kNoBackgroundMeasured[] = QT_TRANSLATE_NOOP("ReportContent", "なし");
constexpr char kDateUnknown[] = QT_TRANSLATE_NOOP("ReportContent", "日時の記録なし");
constexpr char kCalibration[] = QT_TRANSLATE_NOOP("ReportContent", "校正");
constexpr char kDecayCorrection[] = QT_TRANSLATE_NOOP("ReportContent", "減衰補正");
constexpr char kDecayCorrected[] = QT_TRANSLATE_NOOP("ReportContent", "採取日時に補正");
constexpr char kNotDecayCorrected[] = QT_TRANSLATE_NOOP("ReportContent", "なし (測定開始時の値)");
constexpr char kLimits[] = QT_TRANSLATE_NOOP("ReportContent", "決定しきい値・検出限界値");
constexpr char kUncertainty[] = QT_TRANSLATE_NOOP("ReportContent", "不確かさ");
constexpr char kUncertaintyText[] = QT_TRANSLATE_NOOP("ReportContent", "拡張不確かさ U (包含係数 k = 2)");

constexpr char kNoLimit[] = QT_TRANSLATE_NOOP("ReportContent", "不検出 (検出限界値なし)");
constexpr char kPeakWithoutBackground[] = QT_TRANSLATE_NOOP("ReportContent", "ピークあり (BG未補正)");
constexpr char kNotCounted[] = QT_TRANSLATE_NOOP("ReportContent", "ウィンドウを計数できません");
constexpr char kNotAnalysed[] = QT_TRANSLATE_NOOP("ReportContent", "解析できません");
constexpr char kNoVerdict[] = QT_TRANSLATE_NOOP("ReportContent", "判定できません");
// The customer's page states the verdict without the operator's remedy
// that VerdictText adds to it.
constexpr char kInsufficientForCustomer[]
    = QT_TRANSLATE_NOOP("ReportContent", "判定不可 (測定下限値が 25 Bq/kg を超えています)");
constexpr char kListSeparator[] = QT_TRANSLATE_NOOP("ReportContent", "、");

// The translated text is itself the format string, so a translation must keep the %d. The same
// holds for the placeholders of the other memo texts, in number, type and order.
constexpr char kMemoWindow[] = QT_TRANSLATE_NOOP("ReportContent",
    "解析方法: 核種ウィンドウ法。連続部は各ウィンドウの両側の側帯 (%d チャンネルずつ) "
    "から求めています。");
// The fit's line: these, with kMemoChiSquare between them.
constexpr char kMemoFitBefore[]
    = QT_TRANSLATE_NOOP("ReportContent", "解析方法: 全スペクトルの最小二乗当てはめ。ゲイン g = %.4f、");
constexpr char kMemoFitAfter[] = QT_TRANSLATE_NOOP("ReportContent", "、BGの倍率 β0 = %.4f、傾き β1 = %.4f。");
constexpr char kMemoShift[]
    = QT_TRANSLATE_NOOP("ReportContent", "計数のチャンネルシフト: %s (グラフも同じシフトで描いています)。");
constexpr char kMemoNoShift[] = QT_TRANSLATE_NOOP("ReportContent", "なし");
constexpr char kMemoVerdict[] = QT_TRANSLATE_NOOP("ReportContent", "判定: ");
constexpr char kMemoScreening[] = QT_TRANSLATE_NOOP("ReportContent", " (スクリーニングレベル %d Bq/kg)");
constexpr char kMemoNotes[] = QT_TRANSLATE_NOOP("ReportContent", "注記コード: ");

// Nine columns, in the order in which WindowMemoRow pushes its cells; change both together.
constexpr const char* kWindowMemoHeader[] = { QT_TRANSLATE_NOOP("ReportContent", "核種"), "E [keV]",
    QT_TRANSLATE_NOOP("ReportContent", "ウィンドウ [keV]"), QT_TRANSLATE_NOOP("ReportContent", "グロス"),
    QT_TRANSLATE_NOOP("ReportContent", "連続部"), QT_TRANSLATE_NOOP("ReportContent", "正味 ± 1σ"),
    QT_TRANSLATE_NOOP("ReportContent", "決定しきい値"), QT_TRANSLATE_NOOP("ReportContent", "検出限界"),
    QT_TRANSLATE_NOOP("ReportContent", "判定") };
// Five columns, matching the row that FitReportContent builds for each nuclide.
constexpr const char* kFitMemoHeader[]
    = { QT_TRANSLATE_NOOP("ReportContent", "核種"), QT_TRANSLATE_NOOP("ReportContent", "放射能 ± 1σ [Bq]"),
          QT_TRANSLATE_NOOP("ReportContent", "決定しきい値 [Bq]"),
          QT_TRANSLATE_NOOP("ReportContent", "検出限界 [Bq]"), QT_TRANSLATE_NOOP("ReportContent", "判定") };
constexpr char kDetected[] = QT_TRANSLATE_NOOP("ReportContent", "検出");
constexpr char kReference[] = QT_TRANSLATE_NOOP("ReportContent", "参照スペクトル ");
// The bracket opened here is closed by ReferenceCalibrationLines after the date.
constexpr char kCertified[] = QT_TRANSLATE_NOOP("ReportContent", " (線源の証明日 ");
constexpr char kNotDetected[] = QT_TRANSLATE_NOOP("ReportContent", "不検出");

// The nuclides of the window method's table, each by the line it is
// reported with: 134Cs by the 796 keV line that the sum adds.
constexpr int kReportedLines[] = { 0, kCesium134SumLine, kCesium137Line, 4 };

// The program's texts are CP932 and are converted to the content's UTF-8;
// this file's own words in the user interface's language.
std::string U(const char* cp932) { return CP932ToUtf8(cp932); }
std::string U(const std::string& cp932) { return CP932ToUtf8(cp932); }
// Looks the text up by its CP932 source first and converts the outcome afterwards; converting
// first would give the lookup a different key.
std::string T(const char* cp932) { return U(Translated("ReportContent", cp932)); }

// The verdict's words, in the user interface's language.
std::string VerdictWords(Verdict verdict) { return U(VerdictText(verdict)); }

// The values go through C varargs, so strings must be passed as c_str() and each value must match
// its placeholder. The text holds at most 511 bytes; anything longer is cut.
template <typename... Values> std::string Formatted(const char* format, Values... values)
{
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string OrNone(const std::string& text) { return text.empty() ? kNone : text; }

// Keeps the codes in the order they were first added and drops repeats, so the same code may
// arrive from the file, from several lines and from the sum.
void AddNote(std::vector<std::string>& notes, const std::string& code)
{
    if (std::find(notes.begin(), notes.end(), code) == notes.end())
        notes.push_back(code);
}

bool Has(const std::vector<std::string>& notes, const char* code)
{
    return std::find(notes.begin(), notes.end(), code) != notes.end();
}

// The separator is written only once something has been joined: "a" and "b" with "; " give "a; b",
// and an empty list gives an empty string, which callers test for or replace by the dash.
std::string Joined(const std::vector<std::string>& texts, const std::string& separator)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

// Turns note codes into their short reasons, joined by the list separator. No codes give an empty
// string, which VerdictLine uses to leave out the colon.
std::string Reasons(const std::vector<std::string>& codes)
{
    std::vector<std::string> reasons;
    for (const std::string& code : codes)
        reasons.push_back(U(NoteReason(code)));
    return Joined(reasons, T(kListSeparator));
}

// Returns an empty string when the date cannot be read, so that the caller picks the substitute:
// the dash for the measurement's start, "日時の記録なし" for the background.
std::string DateFromIso(const std::string& iso)
{
    std::string text;
    return ReportDateFromIso(iso, text) ? U(text) : std::string();
}

std::string Counts(double value) { return Formatted("%.1f", value); }

// The result of an estimate in Bq/kg as the customer reads it.
std::string ResultText(bool detected, double value, double uncertainty, bool limitExists, double limit)
{
    // A detected value is reported with its uncertainty whether or not a limit exists; the limit
    // matters only for a result that was not detected.
    if (detected)
        return U(MeasuredValueText(value, uncertainty));
    return limitExists ? U(NotDetectedText(limit)) : T(kNoLimit);
}

// The first seven fields follow ReportSampleField, so a missing value becomes the dash and its
// field is kept; dropping it would shift the later ones away from their index.
std::vector<ReportField> SampleBlock(const ReportInputs& inputs, const Measurement& measurement)
{
    const SampleDetails& s = inputs.sample;
    std::vector<ReportField> block { { T(kSampleId), OrNone(s.sampleId) }, { T(kSampleName), OrNone(s.name) },
        { T(kCustomer), OrNone(s.customer) },
        { T(kSampled), s.sampled ? U(ReportDateText(*s.sampled)) : kNone },
        { T(kReceived), inputs.received ? U(ReportDateText(*inputs.received)) : kNone },
        { T(kContainer), ContainerLabel(s.geometry, measurement.ats.has_value()) },
        { T(kWeight), s.weightGrams > 0 ? ShortestNumber(s.weightGrams) + " g" : kNone } };
    // The remark has no index in ReportSampleField and may be absent, so it has to stay last.
    if (!s.remark.empty())
        block.push_back({ T(kRemark), s.remark });
    return block;
}

// The detector named in the lab's template wins. Otherwise the device and serial number from the
// measurement are used, joined by a blank when both are present, or the dash when neither is.
std::string DetectorText(const ReportInputs& inputs, const Measurement& measurement)
{
    if (!inputs.lab.detector.empty())
        return inputs.lab.detector;
    const std::string device = measurement.serial.empty() ? measurement.device
        : measurement.device.empty()                      ? measurement.serial
                                                          : measurement.device + " " + measurement.serial;
    return OrNone(device);
}

std::string BackgroundText(const Measurement& measurement)
{
    // A background without a positive live time counts as none, the same test that
    // WindowReportContent makes for hasBackground.
    if (!measurement.background || measurement.background->liveTime <= 0)
        return T(kNoBackgroundMeasured);
    const std::string date = DateFromIso(measurement.background->start);
    return (date.empty() ? T(kDateUnknown) : date) + T(kListSeparator)
        + ShortestNumber(measurement.background->liveTime) + T(kSeconds);
}

// The method block; quality is the fit's gain and chi^2/nu, empty for the
// window method.
std::vector<ReportField> MethodBlock(const ReportInputs& inputs, const Measurement& measurement,
    ReportMethod method, const std::string& quality)
{
    // The rows for the lab's method and the fit's quality are added only when they have text, so a
    // row's position varies and, unlike in the sample block, cannot serve as an index.
    std::vector<ReportField> block;
    if (!inputs.lab.method.empty())
        block.push_back({ T(kMethod), inputs.lab.method });
    block.push_back({ T(kAnalysis), T(method == ReportMethod::Fit ? kFitAnalysis : kWindowAnalysis) });
    if (!quality.empty())
        block.push_back({ T(kFitQuality), quality });
    block.push_back({ T(kDetector), DetectorText(inputs, measurement) });
    block.push_back({ T(kStart), OrNone(DateFromIso(measurement.foreground.start)) });
    block.push_back({ T(kLiveTime), ShortestNumber(measurement.foreground.liveTime) + T(kLiveTimeNote) });
    block.push_back({ T(kBackground), BackgroundText(measurement) });
    block.push_back({ T(kCalibration), OrNone(Joined(inputs.calibration, "; ")) });
    // Decided by the sampling date alone, so the inputs must carry the same sample details that
    // the analysis was made with.
    block.push_back({ T(kDecayCorrection), T(inputs.sample.sampled ? kDecayCorrected : kNotDecayCorrected) });
    block.push_back({ T(kLimits), inputs.lab.limits.empty() ? kDefaultLimits : inputs.lab.limits });
    block.push_back({ T(kUncertainty), T(kUncertaintyText) });
    return block;
}

// What every report shares: the lab, the number and date, the sample.
ReportContent CommonContent(const ReportInputs& inputs, const Measurement& measurement, ReportMethod method)
{
    ReportContent content;
    content.labName = inputs.lab.labName;
    content.labAddress = inputs.lab.labAddress;
    content.labPhone = inputs.lab.labPhone;
    content.reportNumber = inputs.reportNumber;
    content.issued = U(ReportDateText(inputs.issued));
    content.sample = SampleBlock(inputs, measurement);
    content.method = method;
    content.screeningLevel = inputs.screeningLevel;
    content.operatorName = inputs.lab.operatorName;
    content.approver = inputs.lab.approver;
    content.shift = inputs.shift;
    content.sum.nuclide = kCesiumSum;
    // The file's notes go in before those of the analysis and therefore lead the list of codes on
    // the memo page.
    for (const std::string& note : inputs.fileNotes)
        AddNote(content.notes, note);
    return content;
}

// The verdict's line on the customer's page; withheld holds the reasons
// when there is none.
std::string VerdictLine(
    const std::optional<ScreeningResult>& screening, const std::vector<std::string>& withheld)
{
    // withheld is used only here, when there is no screening result; an unreliable verdict further
    // down takes its reasons from the screening's own notes.
    if (!screening) {
        const std::string reasons = Reasons(withheld);
        return T(kNoVerdict) + (reasons.empty() ? "" : ": " + reasons);
    }
    if (screening->verdict == Verdict::Insufficient)
        return T(kInsufficientForCustomer);
    std::string text = VerdictWords(screening->verdict);
    if (screening->verdict == Verdict::Unreliable)
        text += ": " + Reasons(screening->notes);
    return text;
}

// Must run before AddCommonMemo, which repeats content.verdict when there is no screening result.
void SetVerdict(ReportContent& content, const std::optional<ScreeningResult>& screening,
    const std::vector<std::string>& withheld)
{
    content.verdictCode = screening ? VerdictCode(screening->verdict) : "";
    content.verdict = VerdictLine(screening, withheld);
}

// The memo's lines that every method shares: the shift, every note, the
// verdict as the dialog states it.
void AddCommonMemo(ReportContent& content, const std::optional<ScreeningResult>& screening)
{
    // The sign is always written for a shift: 3 gives "+3 ch" and -2 gives "-2 ch". Zero is
    // written as "なし".
    const std::string shift = content.shift == 0 ? T(kMemoNoShift) : Formatted("%+d ch", content.shift);
    content.memo.push_back(Formatted(T(kMemoShift).c_str(), shift.c_str()));
    for (const std::string& note : content.notes)
        content.memo.push_back(U(NoteSentence(note)));
    // With a screening result the memo takes the operator's wording from VerdictText, which can
    // differ from the customer's line in content.verdict; without one, both pages give the same
    // text.
    content.memo.push_back(T(kMemoVerdict) + (screening ? VerdictWords(screening->verdict) : content.verdict)
        + Formatted(T(kMemoScreening).c_str(), content.screeningLevel));
    if (!content.notes.empty())
        content.memo.push_back(T(kMemoNotes) + Joined(content.notes, ";"));
}

std::vector<std::string> Header(const char* const* begin, const char* const* end)
{
    std::vector<std::string> header;
    for (const char* const* cell = begin; cell != end; ++cell)
        header.push_back(T(*cell));
    return header;
}

// Why a window line has no activity.
std::string WindowGapReason(const LineAnalysis& line, bool weightKnown)
{
    // A recorded gap names the cause directly. With ActivityGap::None the switch falls to the
    // checks below, which handle an activity that is invalid for another reason: first a count
    // that failed, then an unknown weight, then the general text.
    switch (line.gap) {
    case ActivityGap::NoEfficiencyFile:
    case ActivityGap::NoEfficiency:
        return U(NoteReason(kNoteNoEfficiency));
    case ActivityGap::WindowChanged:
        return U(NoteReason(kNoteWindowChanged));
    case ActivityGap::NoMeasurementDate:
        return U(NoteReason(kNoteNoDate));
    case ActivityGap::NoWeight:
        return U(NoteReason(kNoteNoWeight));
    case ActivityGap::None:
        break;
    }
    if (!line.count.valid)
        return T(kNotCounted);
    return weightKnown ? T(kNotAnalysed) : U(NoteReason(kNoteNoWeight));
}

// line is one index into three parallel arrays: the analysis's lines, the windows and
// kNuclideLines. windows must therefore have an entry for it.
std::vector<std::string> WindowMemoRow(
    const SampleAnalysis& analysis, const EnergyWindow windows[], int line, bool hasBackground)
{
    const PeakCount& c = analysis.lines[line].count;
    const std::string none = kNone;
    std::vector<std::string> row { U(kNuclideLines[line].label), std::to_string(kNuclideLines[line].energy),
        Formatted(kWindowRange, windows[line].low, windows[line].high) };
    // Six dashes after the three cells already pushed fill the nine columns of the header.
    if (!c.valid) {
        row.insert(row.end(), 6, none);
        return row;
    }
    const bool limitsHidden = line == 1 && HidesCesium134LowLimits(analysis);
    row.push_back(Counts(c.gross));
    row.push_back(Counts(c.continuum));
    row.push_back(Counts(c.net) + u8" ± " + Counts(c.netUncertainty));
    row.push_back(limitsHidden ? none : Counts(c.decisionThreshold));
    row.push_back(limitsHidden ? none : Counts(c.detectionLimit));
    // Without a background measurement a detected peak is not called detected, only a peak present
    // without background correction.
    row.push_back(T(!c.detected ? kNotDetected : hasBackground ? kDetected : kPeakWithoutBackground));
    return row;
}

} // namespace

std::string ContainerLabel(const std::string& geometry, bool atsCode)
{
    if (geometry.empty())
        return T(kUnknownContainer);
    // The code is translated only for .ats measurements: there "1" becomes "500 ml", while
    // elsewhere "1" is printed as written. A code outside the table, such as "3", also falls
    // through unchanged.
    if (atsCode) {
        for (int code = 0; code < static_cast<int>(std::size(kAtsContainers)); ++code) {
            if (geometry == std::to_string(code))
                return kAtsContainers[code];
        }
    }
    return geometry;
}

ReportContent WindowReportContent(const ReportInputs& inputs, const Measurement& measurement,
    const SampleAnalysis& analysis, const WindowScreening& screening,
    const EnergyWindow windows[kNuclideLineCount])
{
    ReportContent content = CommonContent(inputs, measurement, ReportMethod::Window);
    const bool hasBackground = measurement.background && measurement.background->liveTime > 0;
    const bool weightKnown = inputs.sample.weightGrams > 0;

    // Notes are gathered from all lines, including those that have no row in the customer's table,
    // since the memo page lists every line.
    for (int line = 0; line < kNuclideLineCount; ++line) {
        for (const std::string& note : screening.lineNotes[line])
            AddNote(content.notes, note);
    }
    for (const std::string& note : screening.sumNotes)
        AddNote(content.notes, note);
    if (!weightKnown)
        AddNote(content.notes, kNoteNoWeight);

    for (const int line : kReportedLines) {
        const LineAnalysis& l = analysis.lines[line];
        const ActivityResult& a = l.activity;
        // The row starts with the dash as its result, which stays unless the activity proves valid
        // below.
        ReportResultRow row { U(kNuclideLines[line].label),
            std::to_string(kNuclideLines[line].energy) + " keV", kNone, "" };
        std::vector<std::string> remarks;
        if (l.gap != ActivityGap::None || !a.valid) {
            remarks.push_back(WindowGapReason(l, weightKnown));
        } else {
            row.result = ResultText(a.detected, a.value, a.uncertainty, a.limitValid, a.detectionLimit);
            // The value is still printed when no background was measured; the remark tells the
            // customer that the peak is uncorrected.
            if (a.detected && !hasBackground)
                remarks.push_back(T(kPeakWithoutBackground));
        }
        // Added whether or not there is a result, so it can stand second after a gap's reason,
        // joined by the list separator.
        if (Has(screening.lineNotes[line], kNoteCesium134Interference))
            remarks.push_back(U(NoteReason(kNoteCesium134Interference)));
        row.remark = Joined(remarks, T(kListSeparator));
        content.results.push_back(row);
    }

    const CesiumSum& sum = analysis.cesium;
    content.sum.line = kSumLines;
    content.sum.result = kNone;
    std::vector<std::string> withheld;
    for (const std::string& note : screening.sumNotes) {
        // These two codes are not given as reasons for a missing sum or verdict. They remain in
        // content.notes and so still reach the memo page.
        if (note != kNoteNoBackground && note != kNoteCesium134Interference)
            withheld.push_back(note);
    }
    // The weight is checked here as well, so that its absence is among the reasons even if the
    // screening's sum notes do not carry it; AddNote prevents a double entry.
    if (!weightKnown)
        AddNote(withheld, kNoteNoWeight);
    if (sum.valid) {
        // The sum counts as detected as soon as one of its two lines is. If only 137Cs is
        // detected, the sum is printed as a value with uncertainty and not as a limit.
        const bool detected = analysis.lines[kCesium134SumLine].activity.detected
            || analysis.lines[kCesium137Line].activity.detected;
        content.sum.result = ResultText(
            detected, sum.value, sum.uncertainty, screening.sumLimitExists, screening.sumDetectionLimit);
    } else {
        content.sum.remark = Reasons(withheld);
    }
    SetVerdict(content, screening.screening, withheld);

    content.methodBlock = MethodBlock(inputs, measurement, ReportMethod::Window, "");
    content.memo.push_back(Formatted(T(kMemoWindow).c_str(), kSideChannels));
    // Comes after the last note is added and after SetVerdict, because it copies both into the
    // memo.
    AddCommonMemo(content, screening.screening);
    content.memoTable.push_back(Header(std::begin(kWindowMemoHeader), std::end(kWindowMemoHeader)));
    for (int line = 0; line < kNuclideLineCount; ++line)
        content.memoTable.push_back(WindowMemoRow(analysis, windows, line, hasBackground));
    return content;
}

ReportContent FitReportContent(
    const ReportInputs& inputs, const Measurement& measurement, const FitAnalysis& analysis)
{
    ReportContent content = CommonContent(inputs, measurement, ReportMethod::Fit);
    content.shift = 0; // the fit takes the spectrum as measured; its gain matches the energies
    const SpectrumFit& fit = analysis.fit;
    for (const std::string& note : analysis.notes)
        AddNote(content.notes, note);
    // Requiring degrees of freedom above zero guards the division below; otherwise chiSquarePerDof
    // keeps its default of 0 and fitted tells readers not to use it.
    content.fitted = fit.valid && fit.degreesOfFreedom > 0;
    content.gain = fit.gain;
    if (content.fitted)
        content.chiSquarePerDof = fit.chiSquare / fit.degreesOfFreedom;
    // For example, a chi-square of 1020 with 1000 degrees of freedom is printed as "1.02".
    const std::string chiSquare = content.fitted ? Formatted("%.2f", content.chiSquarePerDof) : kNone;
    // Needs only a valid fit, not degrees of freedom: the gain is then still shown, with a dash
    // for the ratio. An empty text makes MethodBlock leave the row out.
    const std::string quality = fit.valid
        ? Formatted("g = %.4f", fit.gain) + T(kListSeparator) + Formatted(kChiSquare, chiSquare.c_str())
        : std::string();

    // A concentration is missing for want of a weight or of a date.
    std::vector<std::string> concentrationGaps;
    // Only these two codes explain a missing concentration in a nuclide's row; other notes of the
    // analysis are kept out of that remark. The weight is named first, whatever the order of the
    // notes.
    for (const char* code : { kNoteNoWeight, kNoteNoDate }) {
        if (Has(analysis.notes, code))
            concentrationGaps.push_back(code);
    }
    for (const FitNuclideResult& nuclide : analysis.nuclides) {
        ReportResultRow row { FitNuclideName(nuclide.nuclide), "", kNone, "" };
        // The condition tests whether the optional holds an estimate, not whether its value is
        // non-zero.
        if (const std::optional<FitEstimate>& c = nuclide.concentration) {
            row.result = ResultText(c->detected, c->value, c->uncertainty, c->limitExists, c->detectionLimit);
            if (c->detected && !fit.hasBackground)
                row.remark = T(kPeakWithoutBackground);
        } else {
            row.remark = Reasons(concentrationGaps);
        }
        content.results.push_back(row);
    }

    // Without a verdict the notes say only why the values are missing.
    const std::vector<std::string>& withheld = analysis.notes;
    // The sum's nuclide label was already set by CommonContent; its line stays empty, as the fit
    // does not count a single gamma line.
    content.sum.result = kNone;
    if (const std::optional<FitEstimate>& s = analysis.sum)
        content.sum.result
            = ResultText(s->detected, s->value, s->uncertainty, s->limitExists, s->detectionLimit);
    else
        content.sum.remark = Reasons(withheld);
    SetVerdict(content, analysis.screening, withheld);

    content.methodBlock = MethodBlock(inputs, measurement, ReportMethod::Fit, quality);
    // Built from three pieces because the chi-square part has characters that CP932 lacks: it is
    // kept in UTF-8 while the parts around it are translated and converted.
    if (fit.valid)
        content.memo.push_back(Formatted(T(kMemoFitBefore).c_str(), fit.gain)
            + Formatted(kMemoChiSquare, chiSquare.c_str(), fit.degreesOfFreedom)
            + Formatted(T(kMemoFitAfter).c_str(), fit.backgroundLevel, fit.backgroundSlope));
    AddCommonMemo(content, analysis.screening);
    content.memoTable.push_back(Header(std::begin(kFitMemoHeader), std::end(kFitMemoHeader)));
    // This table gives activities in Bq, not Bq/kg, so a nuclide whose concentration is missing
    // still has its figures here.
    for (const FitNuclideResult& nuclide : analysis.nuclides) {
        const FitEstimate& b = nuclide.becquerel;
        content.memoTable.push_back({ FitNuclideName(nuclide.nuclide),
            Formatted(u8"%.3g ± %.2g", b.value, b.uncertainty), Formatted("%.3g", b.decisionThreshold),
            b.limitExists ? Formatted("%.3g", b.detectionLimit) : kNone,
            T(!b.detected               ? kNotDetected
                    : fit.hasBackground ? kDetected
                                        : kPeakWithoutBackground) });
    }
    return content;
}

ReportContent ReportContentFor(
    const ReportInputs& inputs, const Measurement& measurement, const MeasurementAnalysis& analysis)
{
    // Works on a copy, so the caller's inputs stay as they were. The analysis's screening level
    // replaces the one given, and its file notes are appended; repeats are dropped later by
    // AddNote.
    ReportInputs used = inputs;
    used.screeningLevel = analysis.screeningLevel;
    used.fileNotes.insert(used.fileNotes.end(), analysis.fileNotes.begin(), analysis.fileNotes.end());
    if (analysis.method == AnalysisMethod::Fit)
        return FitReportContent(used, measurement, analysis.fit);
    // Any method other than the fit is reported by the window method, using the window results
    // held in the analysis.
    return WindowReportContent(used, measurement, analysis.window, analysis.windowScreening, analysis.windows);
}

std::vector<std::string> ReferenceCalibrationLines(
    const std::vector<ReferenceEntry>& entries, const std::string& geometry)
{
    std::vector<std::string> lines;
    for (const ReferenceEntry& entry : entries) {
        // The container must match exactly as text; if no entry does, the list returned is empty.
        if (entry.geometry != geometry)
            continue;
        SamplingDate certified;
        std::string line = T(kReference) + entry.fileName;
        // A certificate date that cannot be parsed leaves out only the bracketed part; the
        // reference itself is still listed.
        if (ParseSamplingDate(entry.certified, certified))
            line += T(kCertified) + U(ReportDateText(certified)) + ")";
        lines.push_back(line);
    }
    return lines;
}
