/*
 * Feeds hand-made window analyses to the screening and compares the verdict, the notes on the
 * caesium rows and on the sum, and the sum's detection limit. The verdict depends on the
 * background flag, on whether 134Cs was detected and on the limits, not just on the activities.
 * When an activity is missing there is no verdict, and the notes give the cause.
 */
#include "fit/WindowScreening.h"

#include "spectrum/NuclideData.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Notes = std::vector<std::string>;

// 134Cs 796 keV and 137Cs with activities a134 and a137 (Bq/kg), both with
// a detection limit of limit; detected as given.
SampleAnalysis Analysis(double a134, bool detected134, double a137, bool detected137, double limit)
{
    SampleAnalysis analysis {};
    for (LineAnalysis& line : analysis.lines) {
        line.count.valid = true;
        line.activity.valid = line.activity.limitValid = true;
        line.activity.detectionLimit = limit;
    }
    analysis.lines[kCesium134SumLine].count.detected = detected134;
    analysis.lines[kCesium134SumLine].activity.value = a134;
    analysis.lines[kCesium137Line].count.detected = detected137;
    analysis.lines[kCesium137Line].activity.value = a137;
    // The sum is derived from the two activities, so it must come after they are set.
    analysis.cesium
        = SumCesium(analysis.lines[kCesium134SumLine].activity, analysis.lines[kCesium137Line].activity);
    return analysis;
}

TEST(WindowScreening, Cesium134WithholdsTheVerdictAndNotesTheRows)
{
    struct Case {
        const char* name;
        SampleAnalysis analysis;
        bool background;
        Verdict verdict;
        Notes cesium137, cesium134Low, sum;
        double sumLimit;
    };
    // The first and third rows differ only in their limits, which alone turn BelowScreening into
    // Insufficient. The limit of the sum is the plain sum of both: 5 + 5 = 10, 13 + 13 = 26. In
    // the last row the missing background decides the verdict ahead of the detected 134Cs, but the
    // sum carries both notes, in that order.
    for (const Case& row :
        std::vector<Case> {
            { "clean blank", Analysis(1, false, 2, false, 5), true, Verdict::BelowScreening, {}, {}, {}, 10 },
            { "137Cs alone", Analysis(1, false, 60, true, 5), true, Verdict::Confirm, {},
                { "cs137_interference" }, {}, 10 },
            { "limits of 13 each", Analysis(1, false, 2, false, 13), true, Verdict::Insufficient, {}, {}, {},
                26 },
            { "134Cs detected", Analysis(50, true, 60, true, 5), true, Verdict::Unreliable,
                { "cs134_interference" }, { "cs137_interference" }, { "cs134_interference" }, 10 },
            { "no background first", Analysis(50, true, 2, false, 5), false, Verdict::NoBackground,
                { "cs134_interference" }, {}, { "no_background", "cs134_interference" }, 10 },
        }) {
        const WindowScreening result = ScreenWindowAnalysis(row.analysis, row.background, 50);
        ASSERT_TRUE(result.screening) << row.name;
        EXPECT_EQ(row.verdict, result.screening->verdict) << row.name;
        EXPECT_EQ(row.cesium137, result.lineNotes[kCesium137Line]) << row.name;
        EXPECT_EQ(row.cesium134Low, result.lineNotes[1]) << row.name;
        EXPECT_EQ(row.sum, result.sumNotes) << row.name;
        EXPECT_DOUBLE_EQ(row.sumLimit, result.sumDetectionLimit) << row.name;
    }
}

TEST(WindowScreening, AMissingActivityLeavesNoVerdictAndSaysWhy)
{
    for (const auto& [gap, note] : { std::pair(ActivityGap::NoEfficiency, "no_efficiency"),
             std::pair(ActivityGap::NoWeight, "no_weight"), std::pair(ActivityGap::NoMeasurementDate, "no_date") }) {
        // These are the values of the clean blank above, which does get a verdict, so its absence
        // here is due to the gap.
        SampleAnalysis analysis = Analysis(1, false, 2, false, 5);
        analysis.lines[kCesium137Line].gap = gap;
        analysis.lines[kCesium137Line].activity = {};
        // The helper summed the activities while both were valid; without summing again the old
        // total would remain.
        analysis.cesium
            = SumCesium(analysis.lines[kCesium134SumLine].activity, analysis.lines[kCesium137Line].activity);
        const WindowScreening result = ScreenWindowAnalysis(analysis, true, 50);
        EXPECT_FALSE(result.screening) << note;
        EXPECT_EQ(Notes { note }, result.lineNotes[kCesium137Line]);
        EXPECT_EQ(Notes { note }, result.sumNotes);
    }
}

} // namespace
