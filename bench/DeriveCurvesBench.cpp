/*
 * Times DeriveCurves and ResampleToKeV on synthetic spectra. AtsLike builds the records before the
 * timed loops, so only the calls under test are measured.
 */
#include "spectrum/DerivedSpectra.h"
#include "spectrum/Smoothing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

// A measurement shaped like a real one: a falling continuum with a peak, its
// channels 6.9 keV apart.
constexpr int kChannels = 512;

std::unique_ptr<Measurement> AtsLike(double peakChannel)
{
    auto record = std::make_unique<Measurement>();
    record->format = MeasurementFormat::Ats;
    record->foreground.liveTime = 3600;
    record->background = Spectrum {};
    record->background->liveTime = 7200;
    for (int k = 0; k < kChannels; ++k) {
        // Channel k sits at 6.9 * k keV, so a peak at channel 96 lies at 662.4 keV and one at 191
        // at 1317.9 keV.
        record->foreground.calibration.table.push_back(6.9 * k);
        const double continuum = 5000 * std::exp(-k / 80.0);
        // 1.5 times the continuum over twice the live time is 0.75 of its count rate, so some
        // continuum remains once the background is subtracted by rate.
        record->background->counts.push_back(1.5 * continuum);
        // A Gaussian with a sigma of 2 channels: 800 counts at the peak, about 485 two channels
        // away.
        record->foreground.counts.push_back(
            continuum + 800 * std::exp(-(k - peakChannel) * (k - peakChannel) / 8.0));
    }
    // Copied once the table is full, so both spectra have the same energy axis.
    record->background->calibration = record->foreground.calibration;
    return record;
}

void BM_DeriveCurvesSevenChannelDifferenceNormalized(benchmark::State& state)
{
    const auto slot1 = AtsLike(96);
    const auto slot2 = AtsLike(191);
    DisplayOptions options;
    options.show1 = options.show2 = true;
    options.spectrumKind = 2;
    options.normalizeScale = true;
    options.alwaysBg = true;
    options.filterKind = 2;
    std::copy(std::begin(kDefaultWeights7), std::end(kDefaultWeights7), options.weights7);
    for (auto _ : state)
        benchmark::DoNotOptimize(DeriveCurves(slot1.get(), slot2.get(), options));
}
BENCHMARK(BM_DeriveCurvesSevenChannelDifferenceNormalized)->Unit(benchmark::kMicrosecond);

void BM_ResampleToKeV(benchmark::State& state)
{
    const auto record = AtsLike(96);
    for (auto _ : state)
        benchmark::DoNotOptimize(ResampleToKeV(record->foreground.counts.data(),
            record->foreground.calibration.table.data(), kChannels, kKeVSamples));
}
BENCHMARK(BM_ResampleToKeV)->Unit(benchmark::kMicrosecond);

} // namespace
