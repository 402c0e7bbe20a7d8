// The efficiency of a gamma line from a reference measurement of known
// activity: eps = y / (t * p * A), A being the reference activity decayed to
// the measurement.
#pragma once

#include "spectrum/NuclideWindow.h"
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

// true when a reference holds both 134Cs and 137Cs: activities entered for
// lines (index into kNuclideLines) of both, or for one of them while the
// other's line is detected in the measurement (796 keV for 134Cs, 662 keV
// for 137Cs). The 662 keV window's side band lies on the 605 keV peak and the
// 605 keV window's on the 662 keV peak, so such a reference gives neither
// caesium line's efficiency.
bool MixesCesium(const bool entered[kNuclideLineCount], const bool detected[kNuclideLineCount]);

// true for the lines of 134Cs and 137Cs, which MixesCesium concerns.
bool IsCesiumLine(int line);
