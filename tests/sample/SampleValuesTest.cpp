// The values a measurement is analysed with: the sheet's row over the
// register's over the file's, the container code an entered container
// gives, and the decay correction to the measurement's own sampling date,
// by either method.
#include "sample/SampleValues.h"

#include "SyntheticMeasurement.h"
#include "fit/MeasurementTime.h"
#include "spectrum/Activity.h"
#include "spectrum/NuclideData.h"
#include "spectrum/TestMeasurement.h"
#include "spectrum/WindowDefFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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
    MeasurementAnalysisSettings settings;
    for (EnergyWindow& window : settings.window.windows)
        window = { 100, 110 };
    settings.window.efficiencies = &table;
    // A decay correction of the settings' own is not the measurement's.
    settings.window.decayCorrection = true;
    settings.window.samplingTime = 0;

    const LineAnalysis asMeasured
        = AnalyseSampleValues(EffectiveSampleValues(Sample(), nullptr, nullptr), 0, settings)
              .window.lines[kCesium137Line];
    ASSERT_TRUE(asMeasured.activity.valid);
    EXPECT_NEAR(400 / (3600 * 0.02 * 0.851 * 0.8), asMeasured.activity.value, 1e-9);

    SampleEntry entered;
    entered.weightGrams = 400;
    entered.sampled = SamplingDate { 2011, 10, 3, 9, 41 }; // 366 days before
    const LineAnalysis corrected
        = AnalyseSampleValues(EffectiveSampleValues(Sample(), &entered, nullptr), 0, settings)
              .window.lines[kCesium137Line];
    ASSERT_TRUE(corrected.activity.valid);
    const double decay = DecayFactor(kNuclideData[kCesium137Line].halfLife, 366 * kSecondsPerDay);
    EXPECT_NEAR(asMeasured.activity.value * 2 * decay, corrected.activity.value, 1e-9);
}

// A file with no container and no weight, as the detector writes them: the
// entered container chooses the fit of its references, and the fit takes
// the entered weight and sampling date.
TEST(AnalyseSampleValues, TheFitTakesTheEnteredContainerWeightAndSamplingDate)
{
    ReferenceLibrary library;
    library.state = 0;
    library.geometries = { synthetic::LabGeometry("1000") };
    MeasurementAnalysisSettings settings;
    SetDefaultWindows(settings.window.windows);
    settings.references = &library;

    std::mt19937 engine { 21 };
    const Measurement measured = synthetic::MeasurementOf(
        synthetic::Measure({ { FitNuclide::Cs134, 40 }, { FitNuclide::Cs137, 60 } }, 3600, 7200, engine),
        1000);
    Measurement file = measured;
    file.geometry.clear();
    file.weightGrams = 0;
    EXPECT_EQ(AnalysisMethod::Window,
        AnalyseSampleValues(EffectiveSampleValues(file, nullptr, nullptr), 0, settings).method);

    SampleEntry entered;
    entered.geometry = "1000";
    entered.weightGrams = 500;
    entered.sampled = SamplingDate { 2024, 5, 1, 10, 0 };
    const MeasurementAnalysis fitted
        = AnalyseSampleValues(EffectiveSampleValues(file, &entered, nullptr), 0, settings);
    ASSERT_EQ(AnalysisMethod::Fit, fitted.method);

    // The same spectrum in its container, 1000 g, corrected to that date.
    MeasurementAnalysisSettings dated = settings;
    dated.window.decayCorrection = true;
    dated.window.samplingTime = LocalMoment(*entered.sampled);
    const MeasurementAnalysis expected = AnalyseMeasurement(measured, 0, dated);
    ASSERT_EQ(expected.fit.nuclides.size(), fitted.fit.nuclides.size());
    for (std::size_t j = 0; j < fitted.fit.nuclides.size(); ++j) {
        ASSERT_TRUE(fitted.fit.nuclides[j].concentration && expected.fit.nuclides[j].concentration);
        EXPECT_NEAR(2 * expected.fit.nuclides[j].concentration->value,
            fitted.fit.nuclides[j].concentration->value,
            1e-9 * std::abs(fitted.fit.nuclides[j].concentration->value))
            << FitNuclideName(fitted.fit.nuclides[j].nuclide);
    }
    ASSERT_TRUE(CesiumSumOf(fitted) && CesiumSumOf(expected));
    EXPECT_NEAR(
        2 * CesiumSumOf(expected)->value, CesiumSumOf(fitted)->value, 1e-9 * CesiumSumOf(fitted)->value);
}

} // namespace
