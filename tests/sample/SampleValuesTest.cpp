// The values a measurement is analysed with: the sheet's row over the
// register's over the file's, the container code an entered container
// gives, and the decay correction to the measurement's own sampling date.
#include "sample/SampleValues.h"

#include "fit/MeasurementTime.h"
#include "spectrum/Activity.h"
#include "spectrum/NuclideData.h"
#include "spectrum/TestMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 400-count peak over a flat continuum under every window of 100 .. 110
// keV; 800 g in container 0, measured on 2012-10-03 at 09:41.
Measurement Sample()
{
    Measurement m = AtsMeasurement();
    for (int i = 0; i < kTestChannels; ++i) {
        m.foreground.calibration.table[i] = i;
        m.foreground.counts[i] = 50;
    }
    m.foreground.counts[105] += 400;
    m.foreground.liveTime = 3600;
    m.foreground.start = "2012-10-03T09:41:00";
    m.weightGrams = 800;
    m.sample = "rice";
    m.geometry = "0";
    m.ats->geometryCode = 0;
    return m;
}

TEST(EffectiveSampleValues, AnEnteredContainerGivesItsCodeOrNone)
{
    const struct {
        const char* name;
        std::optional<std::string> entered;
        const char* fileGeometry; // as the file writes it
        int code;
    } cases[] = {
        { "nothing entered", std::nullopt, "0", 0 },
        { "nothing entered, empty in the file", std::nullopt, "", 0 },
        { "a code", "2", "0", 2 },
        { "a code for an empty GEOMETRY", "1", "", 1 },
        { "a name", "U8 100 ml", "0", -1 },
    };
    for (const auto& c : cases) {
        Measurement file = Sample();
        file.geometry = c.fileGeometry;
        SampleEntry registered;
        registered.geometry = c.entered;
        const SampleValues values = EffectiveSampleValues(file, &registered, nullptr);
        EXPECT_EQ(c.code, ContainerCode(values.measurement)) << c.name;
        EXPECT_EQ(c.entered.value_or(c.fileGeometry), values.measurement.geometry) << c.name;
    }
}

TEST(EffectiveSampleValues, TheSheetWinsOverTheRegisterWhichWinsOverTheFile)
{
    SampleEntry registered;
    registered.sampleId = "R-7";
    registered.name = "brown rice";
    registered.weightGrams = 500;
    registered.sampled = SamplingDate { 2012, 9, 25, 9, 41 };
    SampleEntry sheet;
    sheet.weightGrams = 250;
    const SamplingDate run { 2012, 10, 1, 0, 0 };

    const SampleValues fileOnly = EffectiveSampleValues(Sample(), nullptr, nullptr, run);
    EXPECT_EQ("rice", fileOnly.details.name);
    EXPECT_EQ(800, fileOnly.measurement.weightGrams);
    ASSERT_TRUE(fileOnly.samplingTime.has_value()); // the run's date, as no row gives one
    EXPECT_EQ(LocalMoment(run), *fileOnly.samplingTime);

    const SampleValues both = EffectiveSampleValues(Sample(), &registered, &sheet, run);
    EXPECT_EQ("R-7", both.details.sampleId);
    EXPECT_EQ("brown rice", both.measurement.sample);
    EXPECT_EQ(250, both.details.weightGrams);
    EXPECT_EQ(250, both.measurement.weightGrams);
    ASSERT_TRUE(both.samplingTime.has_value()); // the register's date, not the run's
    EXPECT_EQ(LocalMoment(*registered.sampled), *both.samplingTime);

    EXPECT_FALSE(EffectiveSampleValues(Sample(), nullptr, nullptr).samplingTime.has_value());
}

TEST(AnalyseSampleValues, UsesTheEnteredWeightAndSamplingDate)
{
    EfficiencyTable table {};
    table.entries[0][kCesium137Line] = { true, 0.02, 0.05 };
    AnalysisSettings settings {};
    for (EnergyWindow& window : settings.windows)
        window = { 100, 110 };
    settings.efficiencies = &table;
    // A decay correction of the settings' own is not the measurement's.
    settings.decayCorrection = true;
    settings.samplingTime = 0;

    const LineAnalysis asMeasured
        = AnalyseSampleValues(EffectiveSampleValues(Sample(), nullptr, nullptr), 0, settings)
              .lines[kCesium137Line];
    ASSERT_TRUE(asMeasured.activity.valid);
    EXPECT_NEAR(400 / (3600 * 0.02 * 0.851 * 0.8), asMeasured.activity.value, 1e-9);

    SampleEntry entered;
    entered.weightGrams = 400;
    entered.sampled = SamplingDate { 2011, 10, 3, 9, 41 }; // 366 days before
    const LineAnalysis corrected
        = AnalyseSampleValues(EffectiveSampleValues(Sample(), &entered, nullptr), 0, settings)
              .lines[kCesium137Line];
    ASSERT_TRUE(corrected.activity.valid);
    const double decay = DecayFactor(kNuclideData[kCesium137Line].halfLife, 366 * kSecondsPerDay);
    EXPECT_NEAR(asMeasured.activity.value * 2 * decay, corrected.activity.value, 1e-9);
}

} // namespace
