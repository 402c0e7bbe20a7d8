#include "SyntheticDetector.h"
#include "SyntheticMeasurement.h"
#include "fit/SpectrumFit.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// One whole-spectrum fit with the gain search of a 512-channel 1-hour
// measurement of 60 Bq 137Cs and 50 Bq 134Cs in a food's potassium, against
// responses of 131I, 134Cs, 137Cs, 40K and 226Ra.
void BM_FitSpectrumWithGainSearch(benchmark::State& state)
{
    std::mt19937 engine(12);
    const SampleSpectra sample = synthetic::Measure(
        { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 }, { FitNuclide::K40, 80 } }, 3600, 7200,
        engine);
    const ResponseSet& responses = synthetic::LabResponses();
    for (auto _ : state) {
        SpectrumFit fit = FitSpectrum(sample, responses);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_FitSpectrumWithGainSearch)->Unit(benchmark::kMillisecond);

} // namespace
