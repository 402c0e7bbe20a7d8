// What the customer's report says, from the window method's and the fit's
// analyses: results with k = 2 or below the detection limit, the verdict
// with its reasons but without the operator's remedies, the method and the
// measurement, and the memo that keeps what the customer's page leaves out.
#include "report/ReportContent.h"

#include "measurement/TextEncoding.h"
#include "report/ReportSummary.h"
#include "spectrum/NuclideData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A line's count and activity: detected with value ± u, or not with limit.
struct LineResult {
    bool detected;
    // The uncertainty is the standard one, k = 1; the report prints twice this value. All three
    // are in Bq/kg.
    double value, uncertainty, limit;
};

Measurement SampleMeasurement()
{
    Measurement m;
    m.foreground.liveTime = 3600;
    m.foreground.start = "2026-11-30T10:00:00";
    // The background gets a live time but no start, which the report must state as a missing date
    // beside the 7200 seconds.
    m.background = Spectrum {};
    m.background->liveTime = 7200;
    m.device = "AT1320A";
    m.serial = "21573";
    m.sample = u8"玄米";
    m.geometry = "1";
    m.weightGrams = 500;
    // With these details present the geometry "1" is reported as a 500 ml container instead of as
    // the bare text.
    m.ats = AtsDetails {};
    m.ats->geometryCode = 1;
    return m;
}

// Takes an array of exactly kNuclideLineCount rows, so a table of another length does not compile.
// Each row becomes a line with a valid count and no gap in its activity.
SampleAnalysis Analysis(const LineResult (&lines)[kNuclideLineCount])
{
    SampleAnalysis analysis {};
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const LineResult& r = lines[line];
        LineAnalysis& l = analysis.lines[line];
        l.count.valid = true;
        l.count.channels = 10;
        l.count.detected = r.detected;
        l.gap = ActivityGap::None;
        // Filled by position: detected comes third, then value, uncertainty, half the limit and
        // the limit. A change in the order of the members would shift these values, in part
        // without a compiler error.
        l.activity = { true, true, r.detected, r.value, r.uncertainty, r.limit / 2, r.limit };
    }
    // The sum comes from the real SumCesium, so the sums expected below test its arithmetic too.
    // It must run after the loop has filled both lines.
    analysis.cesium
        = SumCesium(analysis.lines[kCesium134SumLine].activity, analysis.lines[kCesium137Line].activity);
    return analysis;
}

// 137Cs detected, everything else below its detection limit.
constexpr LineResult kCesium137Only[kNuclideLineCount] = { { false, 0.4, 1.1, 3.2 }, { false, -2, 1.7, 3.4 },
    { true, 23.8123, 1.95, 3.9 }, { false, 0.5, 1.0, 2.9 }, { true, 182, 21.3, 71 } };

ReportInputs Inputs(const Measurement& m)
{
    ReportInputs inputs;
    inputs.lab.labName = u8"東雲食品検査センター";
    inputs.lab.operatorName = u8"山田 花子";
    inputs.reportNumber = "R-2026-0007";
    inputs.issued = { 2026, 12, 1, 8, 30 };
    // Assigns the sample details as a whole from the measurement, so the sample ID has to be set
    // after it.
    inputs.sample = EffectiveSampleDetails(m, nullptr, nullptr);
    inputs.sample.sampleId = "S-17";
    inputs.screeningLevel = 60;
    return inputs;
}

EnergyWindow Windows(int line) { return DefaultWindow(kNuclideLines[line].energy); }

ReportContent WindowContent(const ReportInputs& inputs, const Measurement& m, const SampleAnalysis& analysis)
{
    EnergyWindow windows[kNuclideLineCount];
    for (int line = 0; line < kNuclideLineCount; ++line)
        windows[line] = Windows(line);
    // A background that is present but has no live time counts as none. The NoBackground case
    // relies on this: it sets the time to 0 and keeps the spectrum.
    const bool hasBackground = m.background && m.background->liveTime > 0;
    return WindowReportContent(
        inputs, m, analysis, ScreenWindowAnalysis(analysis, hasBackground, inputs.screeningLevel), windows);
}

// Every text of the customer's page, for looking for what must not be there.
std::string CustomerText(const ReportContent& c)
{
    // Leaves out memo, memoTable and notes, which are not for the customer. A text newly added to
    // the customer's page must be added here as well, or the searches for unwanted words will miss
    // it.
    std::string text = c.labName + c.reportNumber + c.issued + c.verdict + c.sum.result + c.sum.remark;
    for (const ReportField& field : c.sample)
        text += field.label + field.value;
    for (const ReportField& field : c.methodBlock)
        text += field.label + field.value;
    for (const ReportResultRow& row : c.results)
        text += row.nuclide + row.line + row.result + row.remark;
    return text;
}

// Returns the value of the first field with this label. A missing label fails the test but gives
// an empty string, so the checks after it still run.
std::string Field(const std::vector<ReportField>& fields, const char* label)
{
    for (const ReportField& field : fields) {
        if (field.label == label)
            return field.value;
    }
    ADD_FAILURE() << "no field " << label;
    return {};
}

// The reference points into the content passed in, which must outlive it.
const ReportResultRow& Row(const ReportContent& c, const char* nuclide)
{
    const auto row = std::find_if(c.results.begin(), c.results.end(),
        [nuclide](const ReportResultRow& r) { return r.nuclide == nuclide; });
    EXPECT_NE(row, c.results.end()) << nuclide;
    // Without a match the sum's row stands in, so that there is something valid to refer to; the
    // failure is already recorded.
    return row == c.results.end() ? c.sum : *row;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(ReportContent, WindowMethodStatesResultsPerNuclideAndTheSum)
{
    const Measurement m = SampleMeasurement();
    const ReportContent c = WindowContent(Inputs(m), m, Analysis(kCesium137Only));

    // One row per nuclide; 134Cs by the line the sum adds.
    ASSERT_EQ(4u, c.results.size());
    // The analysis has five lines but the report four rows, because 134Cs has two lines and only
    // the one at 796 keV is shown.
    EXPECT_EQ("134Cs", c.results[1].nuclide);
    EXPECT_EQ("796 keV", c.results[1].line);
    // The expanded uncertainty is rounded to two digits and the value to the same decimal place: 2
    // x 1.95 = 3.9, so 23.8123 becomes 23.8.
    EXPECT_EQ(u8"23.8 ± 3.9 (k = 2)", Row(c, "137Cs").result);
    EXPECT_EQ(u8"< 検出限界値 (3.2 Bq/kg)", Row(c, "131I").result);
    EXPECT_EQ(u8"< 検出限界値 (2.9 Bq/kg)", Row(c, "134Cs").result);
    EXPECT_EQ("", Row(c, "137Cs").remark);
    EXPECT_EQ(u8"24.3 ± 4.4 (k = 2)", c.sum.result); // 0.5 + 23.8, U = 2 sqrt(1 + 1.95^2)
    EXPECT_EQ("below_screening", c.verdictCode);
    EXPECT_EQ(u8"スクリーニングレベル未満", c.verdict);
    EXPECT_EQ(60, c.screeningLevel);
    EXPECT_FALSE(c.fitted);

    EXPECT_EQ("S-17", c.sample[SampleIdField].value);
    EXPECT_EQ(u8"玄米", c.sample[SampleNameField].value);
    // A dash stands for a detail that nobody supplied; the calibration further down is treated
    // alike.
    EXPECT_EQ(u8"—", c.sample[SampledField].value);
    EXPECT_EQ("500 ml", c.sample[ContainerField].value);
    EXPECT_EQ("500 g", c.sample[WeightField].value);
    EXPECT_EQ("AT1320A 21573", Field(c.methodBlock, u8"検出器"));
    // The start time loses its seconds and its ISO form on the way to the page.
    EXPECT_EQ(u8"2026年11月30日 10:00", Field(c.methodBlock, u8"測定開始日時"));
    EXPECT_EQ(u8"3600 秒 (ライブタイム)", Field(c.methodBlock, u8"測定時間"));
    EXPECT_EQ(u8"日時の記録なし、7200 秒", Field(c.methodBlock, u8"バックグラウンド測定"));
    EXPECT_EQ(u8"—", Field(c.methodBlock, u8"校正"));
    EXPECT_EQ(u8"なし (測定開始時の値)", Field(c.methodBlock, u8"減衰補正"));
    EXPECT_EQ(u8"2026年12月01日 08:30", c.issued);
    EXPECT_FALSE(Contains(CustomerText(c), u8"その"));

    // The memo keeps the 605 keV line, whose limits beside detected 137Cs
    // are left out.
    ASSERT_EQ(1u + kNuclideLineCount, c.memoTable.size());
    EXPECT_EQ("605", c.memoTable[2][1]);
    EXPECT_EQ(u8"—", c.memoTable[2][6]);
    EXPECT_EQ(std::vector<std::string> { "cs137_interference" }, c.notes);
}

// Each way a verdict is withheld or given, with the reason the customer
// reads and the operator's words on the memo only.
TEST(ReportContent, VerdictsCarryTheirReasonsAndNoInstructions)
{
    const struct {
        const char* name;
        // These replace the 134Cs line used for the sum and the 137Cs line; the other lines stay
        // as in kCesium137Only. In LimitTooHigh the limits 14 and 15 are each below 25 Bq/kg, so
        // only the two combined can exceed it. In AtTheScreeningLevel the values add up to 3 + 58
        // = 61, above the level of 60.
        LineResult cesium134, cesium137;
        bool background;
        // In grams; 0 means the weight is unknown.
        double weight;
        // Empty when no verdict can be given at all, as opposed to a verdict that is withheld
        // under a code of its own.
        const char* code;
        const char* verdict;
        const char* cesium137Remark;
        const char* memo; // a part of the memo
    } cases[] = {
        { "Cs134BiasesTheWindow", { true, 12, 1, 2.9 }, { true, 23, 2, 3.9 }, true, 500, "unreliable",
            u8"判定不可 (信頼できない解析): 134Cs が 137Cs の計数に影響しています",
            u8"134Cs が 137Cs の計数に影響しています", u8"全スペクトルの当てはめで解析して" },
        { "NoBackground", { false, 1, 1, 2.9 }, { true, 23, 2, 3.9 }, false, 500, "no_background",
            u8"判定不可 (BG未補正)", u8"ピークあり (BG未補正)", u8"BGスペクトルがないため" },
        { "LimitTooHigh", { false, 1, 5, 14 }, { false, 2, 6, 15 }, true, 500, "insufficient",
            u8"判定不可 (測定下限値が 25 Bq/kg を超えています)", "", u8"測定時間を延長してください" },
        { "AtTheScreeningLevel", { false, 3, 1.5, 2.9 }, { true, 58, 3, 3.9 }, true, 500, "confirm",
            u8"要確定検査 (Ge)", "", u8"要確定検査 (Ge) (スクリーニングレベル 60 Bq/kg)" },
        { "NoWeight", { false, 1, 1, 2.9 }, { true, 23, 2, 3.9 }, true, 0, "",
            u8"判定できません: 試料の重量が不明です", u8"試料の重量が不明です", u8"「試料情報...」で重量を入力" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Measurement m = SampleMeasurement();
        if (!c.background)
            m.background->liveTime = 0;
        m.weightGrams = c.weight;
        LineResult lines[kNuclideLineCount];
        std::copy(std::begin(kCesium137Only), std::end(kCesium137Only), lines);
        lines[kCesium134SumLine] = c.cesium134;
        lines[kCesium137Line] = c.cesium137;
        SampleAnalysis analysis = Analysis(lines);
        // Analysis marks every activity valid, but without a weight there is no activity per
        // kilogram, so this is undone here.
        if (c.weight == 0) {
            for (LineAnalysis& line : analysis.lines)
                line.activity.valid = false;
            // The sum was made from activities that were still valid and has to be made again.
            // Index 3 is the 134Cs line of the sum and index 2 the 137Cs line.
            analysis.cesium = SumCesium(analysis.lines[3].activity, analysis.lines[2].activity);
        }
        const ReportContent content = WindowContent(Inputs(m), m, analysis);
        EXPECT_EQ(c.code, content.verdictCode);
        EXPECT_EQ(c.verdict, content.verdict);
        EXPECT_EQ(c.cesium137Remark, Row(content, "137Cs").remark);
        // The word is the polite request that ends the operator's instructions, such as the one to
        // measure longer. Those belong in the memo, which is searched below.
        EXPECT_FALSE(Contains(CustomerText(content), u8"ください"));
        std::string memo;
        // The lines are joined so that the expected part may stand in any of them.
        for (const std::string& line : content.memo)
            memo += line + "\n";
        EXPECT_TRUE(Contains(memo, c.memo)) << memo;
    }
}

FitEstimate Estimate(bool detected, double value, double u, double limit)
{
    // Filled by position, in another order than a line's activity: here detected comes last,
    // although it is the first parameter.
    return { value, u, limit / 2, true, limit, detected };
}

// Builds a fit that differs between calls only in its gain, so a change of verdict comes from the
// gain alone.
FitAnalysis Fit(double gain)
{
    FitAnalysis analysis;
    SpectrumFit& fit = analysis.fit;
    fit.valid = true;
    fit.hasBackground = true;
    fit.gain = gain;
    fit.chiSquare = 103.4;
    fit.degreesOfFreedom = 94;
    fit.nuclides = { FitNuclide::Cs134, FitNuclide::Cs137, FitNuclide::K40 };
    // Each nuclide has two estimates, and the report prints the second: the limit shown for 134Cs
    // is 10, not 5.
    analysis.nuclides = { { FitNuclide::Cs134, Estimate(false, 1, 2, 5), Estimate(false, 2, 4, 10) },
        { FitNuclide::Cs137, Estimate(true, 30, 2, 4), Estimate(true, 60.4, 4.1, 8) },
        { FitNuclide::K40, Estimate(true, 40, 4, 9), Estimate(true, 80, 8, 18) } };
    // Value and limit are the sums of the second estimates above: 2 + 60.4 = 62.4 and 10 + 8 = 18.
    analysis.sum = Estimate(true, 62.4, 5.9, 18);
    ScreeningInput input;
    input.hasBackground = true;
    input.fitted = true;
    input.chiSquarePerDof = fit.chiSquare / fit.degreesOfFreedom;
    input.gain = gain;
    input.sum = analysis.sum->value;
    input.sumLimitExists = true;
    input.sumDetectionLimit = analysis.sum->detectionLimit;
    // The verdict comes from the real Screen, fed with the same figures as the fit. The notes are
    // copied from its result, so this has to come first.
    analysis.screening = Screen(input);
    analysis.notes = analysis.screening->notes;
    return analysis;
}

TEST(ReportContent, FitStatesItsGainAndChiSquareAndDrawsUnshifted)
{
    const Measurement m = SampleMeasurement();
    ReportInputs inputs = Inputs(m);
    // A shift is set on purpose: the fit's report must ignore it and give 0.
    inputs.shift = 3;
    inputs.calibration = { u8"参照スペクトル ref_500ml.ats" };

    // The gain is off by 0.46 %, within the 2 % allowed, so the sum decides: 62.4 is above the
    // screening level of 60.
    const ReportContent confirm = FitReportContent(inputs, m, Fit(1.0046));
    EXPECT_EQ(ReportMethod::Fit, confirm.method);
    EXPECT_TRUE(confirm.fitted);
    // 103.4 / 94 = 1.1.
    EXPECT_NEAR(1.1, confirm.chiSquarePerDof, 0.001);
    EXPECT_EQ(0, confirm.shift);
    ASSERT_EQ(3u, confirm.results.size());
    EXPECT_EQ("", confirm.results[0].line);
    EXPECT_EQ(u8"< 検出限界値 (10 Bq/kg)", confirm.results[0].result);
    EXPECT_EQ(u8"60.4 ± 8.2 (k = 2)", confirm.results[1].result);
    // Twice 5.9 is 11.8, which has two digits as 12, so the value loses its decimals too.
    EXPECT_EQ(u8"62 ± 12 (k = 2)", confirm.sum.result);
    EXPECT_EQ("confirm", confirm.verdictCode);
    EXPECT_EQ(u8"要確定検査 (Ge)", confirm.verdict);
    // Beside its macro's text, which is CP932 and cannot hold "²".
    const std::string quality = u8"g = 1.0046、χ²/ν = 1.10";
    EXPECT_EQ(quality, Field(confirm.methodBlock, u8"当てはめ"));
    EXPECT_EQ(u8"参照スペクトル ref_500ml.ats", Field(confirm.methodBlock, u8"校正"));

    // A gain off by 2.5 % is beyond the 2 % allowed and outweighs the sum, which is the same as
    // before.
    const ReportContent gain = FitReportContent(inputs, m, Fit(1.025));
    EXPECT_EQ("unreliable", gain.verdictCode);
    EXPECT_EQ(u8"判定不可 (信頼できない解析): 検出器のゲインのずれが 2 % を超えています", gain.verdict);
    EXPECT_EQ(std::vector<std::string> { "gain" }, gain.notes);

    // A fit that gave nothing has no results and no verdict code; its note supplies the text that
    // the customer reads in place of a verdict.
    FitAnalysis failed;
    failed.notes = { kNotePoorFit };
    const ReportContent none = FitReportContent(inputs, m, failed);
    EXPECT_TRUE(none.results.empty());
    EXPECT_EQ("", none.verdictCode);
    const std::string poorFit = u8"判定できません: スペクトルの当てはめが不十分です (χ2/ν > 2)";
    EXPECT_EQ(poorFit, none.verdict);
}

TEST(ReportContent, ContainerAsTheCustomerReadsIt)
{
    const struct {
        const char* geometry;
        // Decides whether a number is taken as a container code: "0" is 1000 ml with it and stays
        // "0" without it. A code with no known container, such as "3", is shown as it stands.
        bool ats;
        const char* label;
    } cases[] = {
        { "", true, u8"容器不明" },
        { "", false, u8"容器不明" },
        { "0", true, "1000 ml" },
        { "2", true, "100 ml" },
        { "3", true, "3" },
        { "0", false, "0" },
        { u8"U8容器", false, u8"U8容器" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.label, ContainerLabel(c.geometry, c.ats)) << c.geometry << " " << c.ats;
}

TEST(ReportContent, SummaryRowNamesTheReportSampleCaesiumAndVerdict)
{
    const Measurement m = SampleMeasurement();
    const ReportContent c = WindowContent(Inputs(m), m, Analysis(kCesium137Only));
    // Header and cells are built by separate functions, so a column added to one alone would shift
    // the table.
    EXPECT_EQ(ReportSummaryHeader().size(), ReportSummaryCells(c).size());
    // Both caesium nuclides come before their sum, and one below its limit keeps the same wording
    // as on the report.
    EXPECT_EQ((std::vector<std::string> { "R-2026-0007", "S-17", u8"玄米", u8"< 検出限界値 (2.9 Bq/kg)",
                  u8"23.8 ± 3.9 (k = 2)", u8"24.3 ± 4.4 (k = 2)", u8"スクリーニングレベル未満" }),
        ReportSummaryCells(c));
}

TEST(ReportContent, FitCalibrationNamesTheContainersReferences)
{
    // Two entries belong to container "1" and one to "2". Only the former are named, in the order
    // of the list, each with its date rewritten.
    const std::vector<ReferenceEntry> entries { { "1", "ref_a.ats", "2026-04-01 12:00", {} },
        { "2", "ref_b.ats", "2026-05-01 12:00", {} }, { "1", "ref_c.ats", "2026-06-01 09:30", {} } };
    EXPECT_EQ((std::vector<std::string> { u8"参照スペクトル ref_a.ats (線源の証明日 2026年04月01日 12:00)",
                  u8"参照スペクトル ref_c.ats (線源の証明日 2026年06月01日 09:30)" }),
        ReferenceCalibrationLines(entries, "1"));
}

} // namespace
