/*
 * Turns one measurement into an activity per gamma line and a caesium verdict. Each line's peak is
 * counted first; a chain of checks then records why no activity can be given, or lets efficiency,
 * emission probability, mass and decay turn the count into one. The caesium sum is built last,
 * from the finished line results.
 */
#include "spectrum/SampleAnalysis.h"

#include "measurement/StrictNumber.h"
#include "spectrum/MeasurementDate.h"
#include "spectrum/NuclideData.h"

#include <climits>
#include <cmath>

namespace {

bool MeetsScreening(const ActivityResult& activity)
{
    return activity.limitValid && activity.detectionLimit <= kScreeningLimitBqPerKg;
}

} // namespace

int ContainerCode(const Measurement& measurement)
{
    if (measurement.ats)
        return measurement.ats->geometryCode;
    long long code = 0;
    // The range is checked before the cast, so a number above INT_MAX gives -1, not a changed
    // code.
    return ParseInteger(measurement.geometry, code) && code >= 0 && code <= INT_MAX ? static_cast<int>(code)
                                                                                    : -1;
}

SampleAnalysis AnalyseSample(const Measurement& measurement, int shift, const AnalysisSettings& settings)
{
    // Zeroed, so every gap starts as None and a line skipped below keeps an activity that is not
    // valid.
    SampleAnalysis analysis {};
    std::time_t measured = 0;
    const bool dateKnown
        = !settings.decayCorrection || ParseStartTime(measurement.foreground.start, measured);
    for (int line = 0; line < kNuclideLineCount; ++line) {
        LineAnalysis& result = analysis.lines[line];
        const EnergyWindow& window = settings.windows[line];
        result.count = CountPeak(measurement, shift, window.low, window.high);
        const Efficiency* efficiency = nullptr;
        // The first reason found wins, and efficiency is dereferenced only after the branch that
        // rules out nullptr.
        if (settings.efficiencies == nullptr)
            result.gap = ActivityGap::NoEfficiencyFile;
        else if ((efficiency = FindEfficiency(*settings.efficiencies, ContainerCode(measurement), line))
            == nullptr)
            result.gap = ActivityGap::NoEfficiency;
        else if (MadeWithOtherWindow(*efficiency, window))
            result.gap = ActivityGap::WindowChanged;
        else if (!dateKnown)
            result.gap = ActivityGap::NoMeasurementDate;
        else if (!(measurement.weightGrams > 0))
            result.gap = ActivityGap::NoWeight;
        if (result.gap != ActivityGap::None)
            continue;
        const NuclideData& data = kNuclideData[line];
        const double decay = settings.decayCorrection
            ? DecayFactor(data.halfLife, ElapsedSeconds(settings.samplingTime, measured))
            : 1;
        result.activity = ToActivity(result.count, measurement.foreground.liveTime,
            { efficiency->value, efficiency->relativeUncertainty, data.emissionProbability,
                measurement.weightGrams / 1000, decay });
    }
    // Of the two 134Cs lines only 796 keV enters; adding 605 keV would count the nuclide twice.
    analysis.cesium
        = SumCesium(analysis.lines[kCesium134SumLine].activity, analysis.lines[kCesium137Line].activity);
    return analysis;
}

CesiumSum SumCesium(const ActivityResult& cesium134, const ActivityResult& cesium137)
{
    CesiumSum sum {};
    // Set before the early return, so they hold even without a valid sum.
    sum.limitMeetsScreening[0] = MeetsScreening(cesium134);
    sum.limitMeetsScreening[1] = MeetsScreening(cesium137);
    sum.valid = cesium134.valid && cesium137.valid;
    if (!sum.valid)
        return sum;
    sum.value = cesium134.value + cesium137.value;
    // Added in quadrature: 3 and 4 give 5.
    sum.uncertainty = std::hypot(cesium134.uncertainty, cesium137.uncertainty);
    sum.overLimit = sum.value > kFoodLimitBqPerKg;
    return sum;
}
