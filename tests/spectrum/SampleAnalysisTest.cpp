/*
 * Checks the step from a counted peak to an activity, and the reason given when a line gets none.
 * The helpers build a sample whose one peak lies in the window of every line, so detection
 * succeeds throughout and the outcome depends on efficiency, window, weight and dates alone.
 * Settings carries these choices into AnalyseSample, whose result holds a count, an activity and a
 * gap for each line, plus the caesium sum.
 */
#include "spectrum/SampleAnalysis.h"

#include "TestMeasurement.h"

#include "spectrum/MeasurementDate.h"
#include "spectrum/NuclideData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Channel i at i keV, a flat continuum and a 400-count peak at 104 .. 106
// under every window; 800 g in the 1000 ml container.
Measurement Sample(const char* start, int geometry)
{
    Measurement info = AtsMeasurement();
    for (int i = 0; i < kTestChannels; ++i) {
        info.foreground.calibration.table[i] = i;
        info.foreground.counts[i] = 50;
    }
    // In the window 100 to 110 the gross count is 11 * 50 + 400 = 950. The flat continuum takes
    // off 550, which leaves the 400.
    info.foreground.counts[104] += 100;
    info.foreground.counts[105] += 200;
    info.foreground.counts[106] += 100;
    info.foreground.liveTime = 3600;
    info.ats->geometryCode = geometry;
    info.weightGrams = 800;
    info.foreground.start = start;
    return info;
}

// Works on its own copy, so it can change the weight of a temporary inside the case table.
Measurement Weighing(Measurement info, double grams)
{
    info.weightGrams = grams;
    return info;
}

AnalysisSettings Settings(const EfficiencyTable* efficiencies, bool decayCorrection, std::time_t samplingTime)
{
    AnalysisSettings settings {};
    for (EnergyWindow& window : settings.windows)
        window = { 100, 110 };
    // Only the pointer is stored, so the table must outlive the settings. Null stands for an
    // efficiency file that could not be read.
    settings.efficiencies = efficiencies;
    settings.decayCorrection = decayCorrection;
    settings.samplingTime = samplingTime;
    return settings;
}

// The 137Cs entry of container 0 only.
EfficiencyTable Cesium137Only()
{
    EfficiencyTable table {};
    table.entries[0][kCesium137Line] = { true, 0.02, 0.05 };
    return table;
}

TEST(AnalyseSample, SaysWhyALineHasNoActivity)
{
    const EfficiencyTable table = Cesium137Only();
    const char* date = "2012-10-03T09:41:27";
    std::time_t measured = 0;
    ASSERT_TRUE(ParseStartTime(date, measured));
    // The expected gaps also fix which reason wins. Lines without an efficiency report that even
    // when the date is unreadable or the weight is 0, so the efficiency is looked at before
    // either. An unreadable date matters only while decay correction is on.
    const struct {
        const char* name;
        Measurement info;
        AnalysisSettings settings;
        ActivityGap cesium137, others;
    } cases[] = {
        { "damaged file", Sample(date, 0), Settings(nullptr, false, 0), ActivityGap::NoEfficiencyFile,
            ActivityGap::NoEfficiencyFile },
        { "entry present", Sample(date, 0), Settings(&table, false, 0), ActivityGap::None,
            ActivityGap::NoEfficiency },
        { "other container", Sample(date, 1), Settings(&table, false, 0), ActivityGap::NoEfficiency,
            ActivityGap::NoEfficiency },
        { "unknown container", Sample(date, 5), Settings(&table, false, 0), ActivityGap::NoEfficiency,
            ActivityGap::NoEfficiency },
        { "date unreadable", Sample("", 0), Settings(&table, true, measured),
            ActivityGap::NoMeasurementDate, ActivityGap::NoEfficiency },
        { "date unreadable, no correction", Sample("", 0), Settings(&table, false, 0),
            ActivityGap::None, ActivityGap::NoEfficiency },
        { "no weight", Weighing(Sample(date, 0), 0), Settings(&table, false, 0), ActivityGap::NoWeight,
            ActivityGap::NoEfficiency },
    };
    for (const auto& c : cases) {
        const SampleAnalysis analysis = AnalyseSample(c.info, 0, c.settings);
        for (int line = 0; line < kNuclideLineCount; ++line) {
            const LineAnalysis& result = analysis.lines[line];
            // The peak is found in every case, so a missing activity never hides a detection.
            EXPECT_TRUE(result.count.detected) << c.name << line;
            const ActivityGap gap = line == kCesium137Line ? c.cesium137 : c.others;
            EXPECT_EQ(gap, result.gap) << c.name << line;
            EXPECT_EQ(gap == ActivityGap::None, result.activity.valid) << c.name << line;
        }
        EXPECT_FALSE(analysis.cesium.valid) << c.name; // 796 keV has no efficiency
    }
}

// An efficiency that records the window it was made with is used only
// while the line's window is that one; one of an older file records none.
TEST(AnalyseSample, AnEfficiencyOfAnotherWindowIsNotUsed)
{
    EfficiencyOrigin origin;
    origin.window = { 100, 110 };
    origin.certificateBq = 1520;
    origin.login = "sato";
    origin.saved = "2026-01-05 09:30:00";
    // Both moved edges still leave the whole peak inside the window. Moving the high edge to 110.5
    // does not even change the channels counted, since they lie at whole keV, yet the efficiency
    // is refused: the edges themselves are compared.
    const struct {
        const char* name;
        std::optional<EfficiencyOrigin> origin;
        EnergyWindow window;
        ActivityGap gap;
    } cases[] = {
        { "the window it was made with", origin, { 100, 110 }, ActivityGap::None },
        { "its low edge moved", origin, { 101, 110 }, ActivityGap::WindowChanged },
        { "its high edge moved", origin, { 100, 110.5 }, ActivityGap::WindowChanged },
        { "no window recorded", std::nullopt, { 101, 110 }, ActivityGap::None },
    };
    for (const auto& c : cases) {
        EfficiencyTable table {};
        table.entries[0][kCesium137Line] = { true, 0.02, 0.05, c.origin };
        AnalysisSettings settings = Settings(&table, false, 0);
        // Only this line's window changes; the other lines keep 100 to 110.
        settings.windows[kCesium137Line] = c.window;
        const LineAnalysis line
            = AnalyseSample(Sample("2012-10-03T09:41:27", 0), 0, settings).lines[kCesium137Line];
        EXPECT_EQ(c.gap, line.gap) << c.name;
        EXPECT_EQ(c.gap == ActivityGap::None, line.activity.valid) << c.name;
    }
}

TEST(AnalyseSample, CorrectsToTheSamplingDate)
{
    const EfficiencyTable table = Cesium137Only();
    const Measurement info = Sample("2012-10-03T09:41:27", 0);
    std::time_t measured = 0, sampled = 0;
    ASSERT_TRUE(ParseStartTime(info.foreground.start, measured));
    ASSERT_TRUE(ParseMeasurementDate("2011/10/03 09:41:27", sampled));
    const LineAnalysis now = AnalyseSample(info, 0, Settings(&table, false, 0)).lines[kCesium137Line];
    const LineAnalysis then
        = AnalyseSample(info, 0, Settings(&table, true, sampled)).lines[kCesium137Line];
    // 400 counts over 3600 s, 0.02 per photon, 0.851 photons per decay, 0.8 kg.
    EXPECT_NEAR(400 / (3600 * 0.02 * 0.851 * 0.8), now.activity.value, 1e-9);
    // The year between the two dates contains 29 February 2012, hence 366 days and not 365.
    const double decay = DecayFactor(kNuclideData[kCesium137Line].halfLife, 366 * kSecondsPerDay);
    EXPECT_NEAR(now.activity.value * decay, then.activity.value, 1e-9);
}

TEST(AnalyseSample, SumsCesiumWhenBothLinesHaveActivities)
{
    EfficiencyTable table = Cesium137Only();
    table.entries[0][kCesium134SumLine] = { true, 0.025, 0 };
    // The empty start time does no harm here because decay correction is off.
    const SampleAnalysis analysis = AnalyseSample(Sample("", 0), 0, Settings(&table, false, 0));
    const ActivityResult& cs134 = analysis.lines[kCesium134SumLine].activity;
    const ActivityResult& cs137 = analysis.lines[kCesium137Line].activity;
    ASSERT_TRUE(analysis.cesium.valid);
    // Only one 134Cs line enters the sum. The other has no efficiency in this table, and that does
    // not make the sum invalid.
    EXPECT_DOUBLE_EQ(cs134.value + cs137.value, analysis.cesium.value);
}

} // namespace
