// The efficiency of a gamma line from a reference measurement of known
// activity: eps = y / (t * p * A), A being the reference activity decayed to
// the measurement.
#pragma once

#include "spectrum/PeakCount.h"

struct ReferenceSource {
    double activityBq; // at the reference date
    double relativeUncertainty; // of activityBq
    double decayFactor; // DecayFactor(half-life, measurement date - reference date)
};

struct EfficiencyResult {
    bool valid; // false unless the peak was detected and every input is usable
    double efficiency, relativeUncertainty;
};

EfficiencyResult EfficiencyFromReference(
    const PeakCount& count, double liveTimeSeconds, double emissionProbability, const ReferenceSource& source);
