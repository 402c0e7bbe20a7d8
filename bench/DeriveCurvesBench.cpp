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
std::unique_ptr<ATSInfo> Measurement(double peakChannel)
{
    auto record = std::make_unique<ATSInfo>();
    record->loaded = 1;
    record->time = 3600;
    record->bgndTime = 7200;
    for (int k = 0; k < kATSChannels; ++k) {
        record->eCalibration[k] = 6.9 * k;
        const double continuum = 5000 * std::exp(-k / 80.0);
        record->bgndSpectr[k] = 1.5 * continuum;
        record->spectr[k] = continuum + 800 * std::exp(-(k - peakChannel) * (k - peakChannel) / 8.0);
    }
    return record;
}

void BM_DeriveCurvesSevenChannelDifferenceNormalized(benchmark::State& state)
{
    const auto slot1 = Measurement(96);
    const auto slot2 = Measurement(191);
    DisplayOptions options;
    options.show1 = options.show2 = true;
    options.spectrumKind = 2;
    options.normalizeScale = true;
    options.alwaysBg = true;
    options.filterKind = 2;
    std::copy(std::begin(kDefaultWeights7), std::end(kDefaultWeights7), options.weights7);
    for (auto _ : state)
        benchmark::DoNotOptimize(DeriveCurves(*slot1, *slot2, kATSChannels, options));
}
BENCHMARK(BM_DeriveCurvesSevenChannelDifferenceNormalized)->Unit(benchmark::kMicrosecond);

void BM_ResampleToKeV(benchmark::State& state)
{
    const auto record = Measurement(96);
    for (auto _ : state)
        benchmark::DoNotOptimize(ResampleToKeV(record->spectr, record->eCalibration, kATSChannels, kKeVSamples));
}
BENCHMARK(BM_ResampleToKeV)->Unit(benchmark::kMicrosecond);

} // namespace
