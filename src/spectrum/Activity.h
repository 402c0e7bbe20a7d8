// From a peak's net counts to the activity per mass of the sample, in Bq/kg,
// with its standard uncertainty, decision threshold and detection limit.
#pragma once

#include "spectrum/PeakCount.h"

struct ActivityInput {
    double efficiency, efficiencyRelativeUncertainty, emissionProbability, massKg, decayFactor;
};
struct ActivityResult {
    bool valid, limitValid, detected;
    double value, uncertainty, decisionThreshold, detectionLimit;
};

// valid needs a valid count, a measuring time and an efficiency, emission
// probability, mass and decay factor that are finite and positive.
// limitValid is false where the efficiency's uncertainty is too large for a
// detection limit to exist (k * u_rel >= 1).
ActivityResult ToActivity(const PeakCount& count, double liveTimeSeconds, const ActivityInput& input);

double DecayFactor(double halfLifeSeconds, double elapsedSeconds); // exp(ln 2 · elapsed / halfLife)
