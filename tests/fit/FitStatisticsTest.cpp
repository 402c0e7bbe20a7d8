// The fit on synthetic 1-hour measurements of 1 kg samples, from fixed
// seeds: what it reads of known mixtures, how often it calls a blank's
// caesium or iodine detected while the room's radon changes between the
// background and the sample run, whether spikes at its detection limit are
// found, and how its detection limit compares with the window method's on
// the same spectra.
#include "SyntheticDetector.h"
#include "SyntheticMeasurement.h"
#include "fit/FitLimits.h"
#include "fit/SpectrumFit.h"
#include "spectrum/Activity.h"
#include "spectrum/NuclideData.h"
#include "spectrum/NuclideWindow.h"
#include "spectrum/PeakCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace {

using synthetic::Source;

constexpr double kSampleTime = 3600, kBackgroundTime = 7200;
constexpr double kFoodPotassium = 80; // Bq in the 1 kg blank

std::size_t IndexOf(const SpectrumFit& fit, FitNuclide nuclide)
{
    return static_cast<std::size_t>(
        std::find(fit.nuclides.begin(), fit.nuclides.end(), nuclide) - fit.nuclides.begin());
}

// A blank: the food's potassium, radon in the sample run 0.75 ... 1.25
// times the background run's, the room shielded by 2 ... 8 % at 662 keV.
SampleSpectra Blank(std::mt19937& engine, std::vector<Source> sources = {})
{
    std::uniform_real_distribution<double> radon(0.75, 1.25), shielding(0.02, 0.08);
    sources.push_back({ FitNuclide::K40, kFoodPotassium });
    const double sampleRadon = radon(engine), sampleShielding = shielding(engine);
    return synthetic::Measure(sources, kSampleTime, kBackgroundTime, engine, sampleRadon, 1, sampleShielding);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each reading lies within 3 of its standard uncertainties of the truth,
// and their mean within 3 Bq/kg (in fact much closer: no bias).
TEST(FitStatistics, MixtureOf137And134ReadsEachWithin3BqPerKg)
{
    std::mt19937 engine(1);
    constexpr int kDraws = 30;
    const FitNuclide cesium[] = { FitNuclide::Cs137, FitNuclide::Cs134 };
    const double truth[] = { 60, 50 };
    double sum[2] = {}, sumOfSquares[2] = {}, worst[2] = {}, worstInU[2] = {};
    for (int draw = 0; draw < kDraws; ++draw) {
        const SpectrumFit fit
            = FitSpectrum(Blank(engine, { { FitNuclide::Cs137, truth[0] }, { FitNuclide::Cs134, truth[1] } }),
                synthetic::LabResponses());
        ASSERT_TRUE(fit.valid);
        for (int i = 0; i < 2; ++i) {
            const FitEstimate estimate = EstimateActivity(fit, IndexOf(fit, cesium[i]));
            const double error = estimate.value - truth[i];
            sum[i] += error;
            sumOfSquares[i] += error * error;
            worst[i] = std::max(worst[i], std::abs(error));
            worstInU[i] = std::max(worstInU[i], std::abs(error) / estimate.uncertainty);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const double mean = sum[i] / kDraws;
        std::printf("mixture 60 + 50 Bq/kg, %d draws: %s mean error %+.2f, standard deviation %.2f, largest "
                    "%.2f Bq/kg (%.2f u)\n",
            kDraws, FitNuclideName(cesium[i]), mean, std::sqrt(sumOfSquares[i] / kDraws - mean * mean),
            worst[i], worstInU[i]);
        EXPECT_LE(std::abs(mean), 3) << FitNuclideName(cesium[i]);
        EXPECT_LE(worstInU[i], 3) << FitNuclideName(cesium[i]);
    }
}

TEST(FitStatistics, Pure134CsLeaves137CsAtZero)
{
    std::mt19937 engine(2);
    double worst = 0;
    for (int draw = 0; draw < 30; ++draw) {
        const SpectrumFit fit
            = FitSpectrum(Blank(engine, { { FitNuclide::Cs134, 100 } }), synthetic::LabResponses());
        ASSERT_TRUE(fit.valid);
        const FitEstimate cesium137 = EstimateActivity(fit, IndexOf(fit, FitNuclide::Cs137));
        worst = std::max(worst, std::abs(cesium137.value) / cesium137.uncertainty);
    }
    std::printf("pure 134Cs 100 Bq/kg, 30 draws: largest |137Cs| %.2f u\n", worst);
    EXPECT_LE(worst, 3);
}

TEST(FitStatistics, BlanksWithChangingRadonAreRarelyDetected)
{
    std::mt19937 engine(3);
    constexpr int kBlanks = 300;
    const FitNuclide artificial[] = { FitNuclide::I131, FitNuclide::Cs134, FitNuclide::Cs137 };
    int detected[3] = {};
    for (int draw = 0; draw < kBlanks; ++draw) {
        const SpectrumFit fit = FitSpectrum(Blank(engine), synthetic::LabResponses());
        ASSERT_TRUE(fit.valid);
        for (int i = 0; i < 3; ++i)
            detected[i] += EstimateActivity(fit, IndexOf(fit, artificial[i])).detected;
    }
    for (int i = 0; i < 3; ++i) {
        std::printf(
            "blanks: %s detected in %.1f %%\n", FitNuclideName(artificial[i]), 100.0 * detected[i] / kBlanks);
        EXPECT_LE(detected[i], kBlanks / 10) << FitNuclideName(artificial[i]);
    }
}

// The background spectrum is itself counted, so it enters the fit with its
// own noise; uncorrected, that noise pulls its level to about 0.97 when the
// background run is no longer than the sample's, and the caesium reads high
// by over half its uncertainty. (Weights that follow the counted
// background leave a little of the noise over-corrected: the level reads
// about 1.02 here.)
TEST(FitStatistics, BackgroundLevelIsNotPulledDownByItsOwnNoise)
{
    std::mt19937 engine(13);
    constexpr int kBlanks = 200;
    double level = 0, cesium = 0, uncertainty = 0;
    for (int draw = 0; draw < kBlanks; ++draw) {
        const SampleSpectra blank = synthetic::Measure(
            { { FitNuclide::K40, kFoodPotassium } }, kSampleTime, kSampleTime, engine, 1, 1, 0);
        const SpectrumFit fit = FitSpectrum(blank, synthetic::LabResponses());
        ASSERT_TRUE(fit.valid);
        const FitEstimate estimate = EstimateActivity(fit, IndexOf(fit, FitNuclide::Cs137));
        level += fit.backgroundLevel / kBlanks;
        cesium += estimate.value / kBlanks;
        uncertainty += estimate.uncertainty / kBlanks;
    }
    std::printf(
        "blanks, background run as long as the sample's: mean level %.4f, mean 137Cs %+.3f (u %.3f) Bq\n",
        level, cesium, uncertainty);
    EXPECT_NEAR(1.0, level, 0.025);
    EXPECT_LE(std::abs(cesium), 0.4 * uncertainty);
}

TEST(FitStatistics, SpikesAtTheDetectionLimitAreFound)
{
    std::mt19937 engine(4);
    constexpr int kSpikes = 200;
    for (FitNuclide nuclide : { FitNuclide::Cs137, FitNuclide::Cs134, FitNuclide::I131 }) {
        int found = 0;
        for (int draw = 0; draw < kSpikes; ++draw) {
            // The limit a blank reports, then a sample holding that much.
            const SpectrumFit blank = FitSpectrum(Blank(engine), synthetic::LabResponses());
            const FitEstimate limit = EstimateActivity(blank, IndexOf(blank, nuclide));
            ASSERT_TRUE(limit.limitExists);
            const SpectrumFit spiked = FitSpectrum(
                Blank(engine, { { nuclide, limit.detectionLimit } }), synthetic::LabResponses());
            found += EstimateActivity(spiked, IndexOf(spiked, nuclide)).detected;
        }
        std::printf("spikes at the detection limit: %s found in %.1f %%\n", FitNuclideName(nuclide),
            100.0 * found / kSpikes);
        EXPECT_GE(found, kSpikes * 9 / 10) << FitNuclideName(nuclide);
    }
}

// The window method's 137Cs detection limit in Bq/kg: its efficiency from
// the lab's pure 137Cs reference counted over the same window.
class WindowMethod {
public:
    explicit WindowMethod(const ReferenceSpectra& pure137)
    {
        const PeakCount count
            = Count(pure137.counts, pure137.backgroundCounts, pure137.liveTime, pure137.backgroundTime);
        m_efficiency = count.net
            / (pure137.liveTime * pure137.activities[0].becquerel
                * kNuclideData[kCesium137Line].emissionProbability);
    }

    ActivityResult Activity(const SampleSpectra& sample) const
    {
        const PeakCount count
            = Count(sample.counts, sample.backgroundCounts, sample.liveTime, sample.backgroundTime);
        return ToActivity(count, static_cast<int>(sample.liveTime),
            { m_efficiency, 0.03, kNuclideData[kCesium137Line].emissionProbability, 1, 1 });
    }

private:
    static PeakCount Count(const std::vector<double>& counts, const std::vector<double>& background,
        double time, double backgroundTime)
    {
        Measurement measurement;
        measurement.foreground.counts = counts;
        measurement.foreground.calibration.table = synthetic::Energies();
        measurement.foreground.liveTime = measurement.foreground.realTime = time;
        Spectrum room;
        room.counts = background;
        room.calibration = measurement.foreground.calibration;
        room.liveTime = room.realTime = backgroundTime;
        measurement.background = room;
        const EnergyWindow window = DefaultWindow(kNuclideLines[kCesium137Line].energy);
        return CountPeak(measurement, 0, window.low, window.high);
    }

    double m_efficiency = 0;
};

TEST(FitStatistics, Cesium137DetectionLimitIsBelowSixTenthsOfTheWindowMethods)
{
    std::mt19937 engine(5);
    const std::vector<ReferenceSpectra> references = synthetic::LabReferences(engine);
    const WindowMethod window(references[2]);
    std::vector<double> fitLimits, windowLimits;
    for (int draw = 0; draw < 100; ++draw) {
        const SampleSpectra blank = Blank(engine);
        const SpectrumFit fit = FitSpectrum(blank, synthetic::LabResponses());
        const FitEstimate fitted = EstimateActivity(fit, IndexOf(fit, FitNuclide::Cs137));
        const ActivityResult counted = window.Activity(blank);
        ASSERT_TRUE(fitted.limitExists && counted.valid && counted.limitValid);
        fitLimits.push_back(fitted.detectionLimit);
        windowLimits.push_back(counted.detectionLimit);
    }
    std::printf("137Cs detection limit, median of 100 1-hour 1-kg blanks: fit %.2f, window %.2f Bq/kg\n",
        Median(fitLimits), Median(windowLimits));
    EXPECT_LE(Median(fitLimits), 0.6 * Median(windowLimits));
}

TEST(FitStatistics, GainOfAStretchedSampleIsFoundAndUndone)
{
    std::mt19937 engine(6);
    for (double gain : { 0.985, 1.0, 1.015 }) {
        std::uniform_real_distribution<double> radon(0.75, 1.25);
        const SampleSpectra sample
            = synthetic::Measure({ { FitNuclide::Cs137, 60 }, { FitNuclide::K40, kFoodPotassium } },
                kSampleTime, kBackgroundTime, engine, radon(engine), 1, 0.04, gain);
        const SpectrumFit fit = FitSpectrum(sample, synthetic::LabResponses());
        ASSERT_TRUE(fit.valid);
        EXPECT_NEAR(gain, fit.gain, 0.002);
        EXPECT_NEAR(60, fit.activity[IndexOf(fit, FitNuclide::Cs137)], 3) << gain;
    }
}

} // namespace
