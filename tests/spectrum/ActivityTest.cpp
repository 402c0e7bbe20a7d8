/*
 * Checks the step from a counted peak to an activity, and the calibration that runs the same
 * relation backwards to get an efficiency from a source of known activity. Most cases start from
 * one fixed peak, so a failure points at the conversion and not at the counting. Decay factors
 * enter both directions and must cancel in the round trip. The remaining tests cover adding the
 * two caesium activities and telling when a reference source holds both caesium nuclides.
 */
#include "spectrum/Activity.h"
#include "spectrum/EfficiencyCalibration.h"
#include "spectrum/NuclideData.h"
#include "spectrum/SampleAnalysis.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A detected peak: y = 500 ± 30 counts, y* = 40.
PeakCount DetectedPeak()
{
    // Value-initialising first leaves every field not set below at zero.
    PeakCount count {};
    count.valid = count.detected = count.hasBackground = true;
    count.channels = 10;
    count.net = 500;
    count.netUncertainty = 30;
    count.decisionThreshold = 40;
    // With k = 1.645 this is k² + 2 · 40 = 82.706 counts, the limit for an exactly known
    // efficiency.
    count.detectionLimit = 1.645 * 1.645 + 2 * 40;
    return count;
}

// One efficiency uncertainty with the results it must give; detectionLimit is compared only where
// limitValid is true, so its 0 in the last row is a filler.
struct ActivityCase {
    const char* name;
    double relativeUncertainty;
    double uncertainty;
    bool limitValid;
    double detectionLimit;
};

class ToActivityWorked : public ::testing::TestWithParam<ActivityCase> { };

// t = 3600 s, efficiency 0.02, p = 0.851, 0.8 kg: w = 1 / 49.0176 per count.
TEST_P(ToActivityWorked, ValueUncertaintyAndLimits)
{
    const ActivityCase& c = GetParam();
    // The braces hold efficiency, its relative uncertainty, emission probability, mass in kg and
    // decay factor, in that order. Here 3600 · 0.02 · 0.851 · 0.8 = 49.0176, so 500 counts become
    // 10.2004 and the threshold of 40 becomes 0.8160, whatever the efficiency uncertainty.
    const ActivityResult result
        = ToActivity(DetectedPeak(), 3600, { 0.02, c.relativeUncertainty, 0.851, 0.8, 1 });
    EXPECT_TRUE(result.valid);
    EXPECT_TRUE(result.detected);
    EXPECT_NEAR(10.200417809113462, result.value, 1e-12);
    // Counting and efficiency parts add in quadrature: at 5 % they are 30 / 49.0176 = 0.6120 and
    // 0.05 · 10.2004 = 0.5100, together 0.7967.
    EXPECT_NEAR(c.uncertainty, result.uncertainty, 1e-12);
    EXPECT_NEAR(0.8160334247290769, result.decisionThreshold, 1e-12);
    EXPECT_EQ(c.limitValid, result.limitValid);
    if (c.limitValid) {
        // The limit is 82.706 / 49.0176 = 1.6873 divided by 1 - (1.645 · u)². At u = 0.05 the
        // divisor is 0.99323, giving 1.6988; at u = 0.8 it would be negative.
        EXPECT_NEAR(c.detectionLimit, result.detectionLimit, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(EfficiencyUncertainty, ToActivityWorked,
    ::testing::Values(ActivityCase { "Exact", 0, 0.6120250685468077, true, 1.6872720206619662 },
        ActivityCase { "FivePercent", 0.05, 0.7966780988774088, true, 1.6987642671016758 },
        // k * 0.8 > 1: no detection limit exists.
        ActivityCase { "EightyPercentHasNoLimit", 0.8, 8.183253003056691, false, 0 }),
    CaseName());

// Doubling the last input must double all four quantities, the detection limit included, because
// the factor belongs to the weight per count and not to its relative uncertainty.
TEST(ToActivity, DecayFactorScalesEverything)
{
    const ActivityResult now = ToActivity(DetectedPeak(), 3600, { 0.02, 0.05, 0.851, 0.8, 1 });
    const ActivityResult then = ToActivity(DetectedPeak(), 3600, { 0.02, 0.05, 0.851, 0.8, 2 });
    EXPECT_DOUBLE_EQ(2 * now.value, then.value);
    EXPECT_DOUBLE_EQ(2 * now.uncertainty, then.uncertainty);
    EXPECT_DOUBLE_EQ(2 * now.decisionThreshold, then.decisionThreshold);
    EXPECT_DOUBLE_EQ(2 * now.detectionLimit, then.detectionLimit);
}

// Each row spoils one input of an otherwise good call, so the row name in the message tells which
// check let it through. The peak itself is flagged as detected, so that flag must be cleared and
// not copied.
TEST(ToActivity, InvalidInputsGiveNoFlags)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PeakCount notValid = DetectedPeak();
    notValid.valid = false;
    const struct {
        const char* name;
        PeakCount count;
        int time;
        ActivityInput input;
    } cases[] = {
        { "count not valid", notValid, 3600, { 0.02, 0.05, 0.851, 0.8, 1 } },
        { "no time", DetectedPeak(), 0, { 0.02, 0.05, 0.851, 0.8, 1 } },
        { "no efficiency", DetectedPeak(), 3600, { 0, 0.05, 0.851, 0.8, 1 } },
        { "efficiency not a number", DetectedPeak(), 3600, { nan, 0.05, 0.851, 0.8, 1 } },
        { "no emission", DetectedPeak(), 3600, { 0.02, 0.05, 0, 0.8, 1 } },
        { "no mass", DetectedPeak(), 3600, { 0.02, 0.05, 0.851, 0, 1 } },
        { "negative mass", DetectedPeak(), 3600, { 0.02, 0.05, 0.851, -1, 1 } },
        { "infinite decay", DetectedPeak(), 3600,
            { 0.02, 0.05, 0.851, 0.8, std::numeric_limits<double>::infinity() } },
    };
    for (const auto& c : cases) {
        const ActivityResult result = ToActivity(c.count, c.time, c.input);
        EXPECT_FALSE(result.valid) << c.name;
        EXPECT_FALSE(result.limitValid) << c.name;
        EXPECT_FALSE(result.detected) << c.name;
    }
}

// The factor is 2^(elapsed / half-life), both in the same unit, and corrects back to an earlier
// date, so it grows with elapsed time. A negative time is allowed: -60 over 30 gives 2^-2 = 0.25.
TEST(DecayFactor, DoublesPerHalfLife)
{
    EXPECT_DOUBLE_EQ(1, DecayFactor(30, 0));
    EXPECT_DOUBLE_EQ(2, DecayFactor(30, 30));
    EXPECT_DOUBLE_EQ(0.25, DecayFactor(30, -60));
    // 131I after 30 days: 2^(30 / 8.0252).
    EXPECT_NEAR(13.34497, DecayFactor(kNuclideData[0].halfLife, 30 * kSecondsPerDay), 1e-4);
}

TEST(EfficiencyFromReference, ReadsBackTheReferenceActivity)
{
    // 5000 Bq a year before the measurement, 3 % uncertainty.
    const double decay = DecayFactor(kNuclideData[kCesium137Line].halfLife, kSecondsPerYear);
    // The source has lost activity since its reference date, so 5000 / decay is what the detector
    // saw; that is why decay stands in the numerator of the expected efficiency.
    const ReferenceSource source { 5000, 0.03, decay };
    const EfficiencyResult efficiency = EfficiencyFromReference(DetectedPeak(), 3600, 0.851, source);
    ASSERT_TRUE(efficiency.valid);
    EXPECT_NEAR(500 * decay / (3600 * 0.851 * 5000), efficiency.efficiency, 1e-15);
    // The peak contributes 30 / 500 = 0.06 and the source 0.03, together about 0.067.
    EXPECT_NEAR(std::sqrt(0.06 * 0.06 + 0.03 * 0.03), efficiency.relativeUncertainty, 1e-15);
    // The same peak measured as a 1 kg sample gives the reference activity
    // at the reference date back.
    const ActivityResult activity = ToActivity(
        DetectedPeak(), 3600, { efficiency.efficiency, efficiency.relativeUncertainty, 0.851, 1, decay });
    EXPECT_NEAR(5000, activity.value, 1e-9);

    // A peak that was not detected, a source of zero activity and a negative uncertainty must each
    // be refused as a calibration.
    PeakCount notDetected = DetectedPeak();
    notDetected.detected = false;
    EXPECT_FALSE(EfficiencyFromReference(notDetected, 3600, 0.851, source).valid);
    EXPECT_FALSE(EfficiencyFromReference(DetectedPeak(), 3600, 0.851, { 0, 0.03, decay }).valid);
    EXPECT_FALSE(EfficiencyFromReference(DetectedPeak(), 3600, 0.851, { 5000, -0.1, decay }).valid);
}

TEST(SumCesium, AddsValuesAndUncertaintiesInQuadrature)
{
    // The three flags are valid, limitValid and detected, then come value, uncertainty, decision
    // threshold and detection limit. Uncertainties 3 and 4 give 5.
    const ActivityResult cs134 { true, true, false, 30, 3, 10, 24 };
    const ActivityResult cs137 { true, true, true, 75, 4, 12, 26 };
    const CesiumSum sum = SumCesium(cs134, cs137);
    EXPECT_TRUE(sum.valid);
    EXPECT_DOUBLE_EQ(105, sum.value); // the non-detected term counts as measured
    EXPECT_DOUBLE_EQ(5, sum.uncertainty);
    EXPECT_TRUE(sum.overLimit);
    EXPECT_TRUE(sum.limitMeetsScreening[0]);
    EXPECT_FALSE(sum.limitMeetsScreening[1]);

    // Without a valid limit the 0 in the last field must not pass as a very low detection limit,
    // so the screening fails. The sum 20 + 75 = 95 also stays under the limit that 105 exceeded.
    const ActivityResult noLimit { true, false, true, 20, 3, 10, 0 };
    const CesiumSum below = SumCesium(noLimit, cs137);
    EXPECT_DOUBLE_EQ(95, below.value);
    EXPECT_FALSE(below.overLimit);
    EXPECT_FALSE(below.limitMeetsScreening[0]);
    EXPECT_FALSE(SumCesium(ActivityResult {}, cs137).valid);
}

// Lines 131I 365, 134Cs 605, 137Cs 662, 134Cs 796, 40K 1460.
TEST(MixesCesium, ABothCaesiumReferenceIsToldByItsEntriesOrItsPeaks)
{
    // Both arrays are indexed by line in the order given above. Entries for both nuclides decide
    // alone, as the row without peaks shows; otherwise a peak counts only against an entered
    // caesium nuclide, so the last row stays false with every line detected.
    const struct {
        const char* name;
        bool entered[kNuclideLineCount], detected[kNuclideLineCount];
        bool mixes;
    } cases[] = {
        { "137Cs alone", { false, false, true, false, false }, { false, false, true, false, false }, false },
        { "134Cs both lines", { false, true, false, true, false }, { false, true, false, true, false }, false },
        { "both entered", { false, false, true, true, false }, {}, true },
        { "137Cs beside a 796 keV peak", { false, false, true, false, false }, { false, true, true, true, false },
            true },
        { "134Cs beside a 662 keV peak", { false, true, false, false, false }, { false, true, true, false, false },
            true },
        { "605 keV seen beside 137Cs", { false, false, true, false, false }, { false, true, true, false, false },
            false }, // the 662 keV peak's tail in the 605 keV window is no 134Cs
        { "iodine and potassium", { true, false, false, false, true }, { true, true, true, true, true }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mixes, MixesCesium(c.entered, c.detected)) << c.name;
    EXPECT_FALSE(IsCesiumLine(0));
    EXPECT_TRUE(IsCesiumLine(1) && IsCesiumLine(2) && IsCesiumLine(3));
    EXPECT_FALSE(IsCesiumLine(4));
}

} // namespace
