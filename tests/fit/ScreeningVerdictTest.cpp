// One measurement per verdict through the whole fit, and the order in
// which the verdict's conditions are asked.
#include "fit/FitAnalysis.h"
#include "fit/MeasurementTime.h"

#include "SyntheticDetector.h"
#include "SyntheticMeasurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using synthetic::Source;

// The sources are in becquerel. The name also becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct VerdictCase {
    const char* name;
    std::vector<Source> sources; // besides 80 Bq 40K
    double liveTime;
    bool background;
    double gain;
    Verdict verdict;
    std::vector<std::string> notes;
};

class FitVerdict : public ::testing::TestWithParam<VerdictCase> { };

// The seed is fixed, so the counts and the verdict are the same on each run. A case near a limit
// could change its verdict if the seed or the order of random draws changed.
TEST_P(FitVerdict, OneMeasurementGivesItsVerdict)
{
    const VerdictCase& row = GetParam();
    std::mt19937 engine(8);
    std::vector<Source> sources = row.sources;
    // 40K is added to each case, so even the one without sources has something to fit.
    sources.push_back({ FitNuclide::K40, 80 });
    // A background time of 0 stands for a measurement without background.
    const SampleSpectra spectra = synthetic::Measure(
        sources, row.liveTime, row.background ? 7200 : 0, engine, 1.1, 1, 0.04, row.gain);
    const FitAnalysis analysis
        = AnalyseByFit(synthetic::MeasurementOf(spectra, 1000), synthetic::LabResponses(), FitSettings {});
    // The fit itself must succeed in each case, also without a background: the verdict judges a
    // result that exists. These are ASSERTs because the lines below dereference the optional
    // screening and sum.
    ASSERT_TRUE(analysis.fit.valid);
    ASSERT_TRUE(analysis.screening);
    EXPECT_STREQ(VerdictCode(row.verdict), VerdictCode(analysis.screening->verdict))
        << "sum " << analysis.sum->value << " limit " << analysis.sum->detectionLimit << " gain "
        << analysis.fit.gain << " chi2/dof " << analysis.fit.chiSquare / analysis.fit.degreesOfFreedom;
    EXPECT_EQ(row.notes, analysis.notes);
}

// Each case is chosen to trip one condition. Confirm has 30 + 25 = 55 Bq/kg of caesium, just over
// the level of 50, and below_screening has 20. Insufficient measures for only 20 seconds, too
// short for a low detection limit. The gain of 1.026 is far enough from 1 to be refused, although
// the fit still follows it.
INSTANTIATE_TEST_SUITE_P(Verdicts, FitVerdict,
    ::testing::Values(VerdictCase { "no_background", { { FitNuclide::Cs137, 60 } }, 3600, false, 1,
                          Verdict::NoBackground, { "no_background" } },
        // Thorium is in no reference: the fit cannot follow its lines.
        VerdictCase {
            "poor_fit", { { FitNuclide::Th232, 30 } }, 3600, true, 1, Verdict::Unreliable, { "poor_fit" } },
        VerdictCase {
            "gain", { { FitNuclide::Cs137, 300 } }, 3600, true, 1.026, Verdict::Unreliable, { "gain" } },
        VerdictCase { "confirm", { { FitNuclide::Cs137, 30 }, { FitNuclide::Cs134, 25 } }, 3600, true, 1,
            Verdict::Confirm, {} },
        VerdictCase { "insufficient", {}, 20, true, 1, Verdict::Insufficient, {} },
        VerdictCase {
            "below_screening", { { FitNuclide::Cs137, 20 } }, 3600, true, 1, Verdict::BelowScreening, {} }),
    [](const ::testing::TestParamInfo<VerdictCase>& row) { return std::string(row.param.name); });

TEST(FitVerdictNotes, NoWeightOrNoCaesiumReferenceWithholdTheVerdict)
{
    std::mt19937 engine(9);
    const SampleSpectra spectra = synthetic::Measure({ { FitNuclide::Cs137, 60 } }, 3600, 7200, engine);

    // A weight of 0 means unknown. The fit runs, but without kilograms there are no
    // concentrations, no sum and no verdict.
    const FitAnalysis weightless
        = AnalyseByFit(synthetic::MeasurementOf(spectra, 0), synthetic::LabResponses(), FitSettings {});
    EXPECT_FALSE(weightless.screening);
    EXPECT_FALSE(weightless.sum);
    EXPECT_FALSE(weightless.nuclides.front().concentration);
    EXPECT_EQ(std::vector<std::string> { "no_weight" }, weightless.notes);

    ResponseSet without134 = synthetic::LabResponses();
    // The position is kept as an index, because the three vectors run in parallel and the same
    // place must go from each. Erasing from one alone would pair the remaining nuclides with the
    // wrong rates.
    const auto at = std::find(without134.nuclides.begin(), without134.nuclides.end(), FitNuclide::Cs134)
        - without134.nuclides.begin();
    without134.nuclides.erase(without134.nuclides.begin() + at);
    without134.rates.erase(without134.rates.begin() + at);
    without134.relativeUncertainty.erase(without134.relativeUncertainty.begin() + at);
    const FitAnalysis unreferenced
        = AnalyseByFit(synthetic::MeasurementOf(spectra, 1000), without134, FitSettings {});
    EXPECT_FALSE(unreferenced.screening);
    EXPECT_FALSE(unreferenced.sum);
    // The remaining nuclides keep their concentrations. Just the caesium sum is withheld, since it
    // would lack its 134Cs part.
    ASSERT_TRUE(unreferenced.nuclides.front().concentration);
    EXPECT_EQ(std::vector<std::string> { "no_reference" }, unreferenced.notes);
}

TEST(FitVerdictNotes, ScreeningLevelAndDecayCorrectionScaleTheSum)
{
    std::mt19937 engine(10);
    const SampleSpectra spectra
        = synthetic::Measure({ { FitNuclide::Cs137, 40 }, { FitNuclide::Cs134, 30 } }, 3600, 7200, engine);
    // The start time is needed here, as the decay is counted from sampling to this moment.
    const Measurement measurement = synthetic::MeasurementOf(spectra, 500, "2026-05-01T10:00:00");
    FitSettings settings;
    const FitAnalysis at50 = AnalyseByFit(measurement, synthetic::LabResponses(), settings);
    // The level changes the question put to the sum, not the sum itself, so 140 Bq/kg confirms at
    // 100 too.
    settings.screeningLevel = 100;
    const FitAnalysis at100 = AnalyseByFit(measurement, synthetic::LabResponses(), settings);
    ASSERT_TRUE(at50.sum && at100.sum);
    // 70 Bq in 0.5 kg: 140 Bq/kg, at or above either level.
    EXPECT_NEAR(140, at50.sum->value, 8);
    EXPECT_EQ(Verdict::Confirm, at100.screening->verdict);

    // Sampled one half-life of 134Cs (2.0652 years) before the measurement:
    // its concentration doubles, the others' grow by 2^(2.0652 years / their half-life).
    settings.samplingTime
        = *MeasurementStart(measurement) - static_cast<std::time_t>(FitNuclideHalfLife(FitNuclide::Cs134));
    const FitAnalysis decayed = AnalyseByFit(measurement, synthetic::LabResponses(), settings);
    ASSERT_TRUE(decayed.sum);
    for (std::size_t j = 0; j < decayed.nuclides.size(); ++j) {
        const FitNuclide nuclide = decayed.nuclides[j].nuclide;
        // In 2.0652 years 137Cs loses little, a factor of about 1.05, while 131I passes almost 94
        // half-lives, a factor near 2e28. 40K hardly changes. The remaining nuclides are not
        // corrected and keep a factor of 1.
        const double factor = nuclide == FitNuclide::Cs134 ? 2
            : nuclide == FitNuclide::Cs137                 ? std::exp2(2.0652 / 30.08)
            : nuclide == FitNuclide::I131                  ? std::exp2(2.0652 * 365.25 / 8.0252)
            : nuclide == FitNuclide::K40                   ? std::exp2(2.0652 / 1.248e9)
                                                           : 1;
        const double before = at50.nuclides[j].concentration->value;
        // Both analyses fit the same spectra, so the ratio is not blurred by counting noise. The
        // tolerance is relative because the factors differ so widely.
        EXPECT_NEAR(
            factor * before, decayed.nuclides[j].concentration->value, 1e-6 * std::abs(factor * before))
            << FitNuclideName(nuclide);
    }
}

} // namespace
