/*
 * Converts a peak's net count into activity per mass, scaling the count, its uncertainty and its
 * limits by one common factor w, and computes the factor that undoes decay over a given time.
 */
#include "spectrum/Activity.h"

#include "spectrum/CoverageFactor.h"

#include <cmath>

namespace {

bool FinitePositive(double value) { return std::isfinite(value) && value > 0; }

} // namespace

ActivityResult ToActivity(const PeakCount& count, double liveTimeSeconds, const ActivityInput& input)
{
    ActivityResult result {};
    result.valid = count.valid && liveTimeSeconds > 0 && FinitePositive(input.efficiency)
        && FinitePositive(input.emissionProbability) && FinitePositive(input.massKg)
        && FinitePositive(input.decayFactor);
    if (!result.valid)
        return result;

    const double w
        = input.decayFactor / (liveTimeSeconds * input.efficiency * input.emissionProbability * input.massKg);
    const double uRel = input.efficiencyRelativeUncertainty;
    result.value = w * count.net;
    result.uncertainty = std::sqrt(
        w * w * count.netUncertainty * count.netUncertainty + result.value * result.value * uRel * uRel);
    result.decisionThreshold = w * count.decisionThreshold;
    // With kCoverageFactor * uRel at 0.5 this is 0.75; at 1 or more it is no longer positive, no
    // finite limit exists, and only limitValid turns false while the other results stand.
    const double denominator = 1 - kCoverageFactor * kCoverageFactor * uRel * uRel;
    result.limitValid = denominator > 0;
    if (result.limitValid)
        result.detectionLimit
            = w * (kCoverageFactor * kCoverageFactor + 2 * count.decisionThreshold) / denominator;
    result.detected = count.detected;
    return result;
}

double DecayFactor(double halfLifeSeconds, double elapsedSeconds)
{
    // This is 2 to the power elapsed / half-life: three half-lives give 8.
    return std::exp(std::log(2.0) * elapsedSeconds / halfLifeSeconds);
}
