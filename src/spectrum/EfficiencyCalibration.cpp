/*
 * Turns a detected peak of a known source into an efficiency, checking every divisor before it is
 * used.
 */
#include "spectrum/EfficiencyCalibration.h"

#include <cmath>

namespace {

bool FinitePositive(double value) { return std::isfinite(value) && value > 0; }

} // namespace

EfficiencyResult EfficiencyFromReference(
    const PeakCount& count, double liveTimeSeconds, double emissionProbability, const ReferenceSource& source)
{
    EfficiencyResult result {};
    // Zero-initialised above, so a refused input returns zeros; net > 0 also protects the division
    // by count.net below.
    result.valid = count.valid && count.detected && count.net > 0 && liveTimeSeconds > 0
        && FinitePositive(emissionProbability) && FinitePositive(source.activityBq)
        && FinitePositive(source.decayFactor) && std::isfinite(source.relativeUncertainty)
        && source.relativeUncertainty >= 0;
    if (!result.valid)
        return result;
    result.efficiency
        = count.net * source.decayFactor / (liveTimeSeconds * emissionProbability * source.activityBq);
    // Independent relative uncertainties add in quadrature: 3 % and 4 % give 5 %.
    const double countRelative = count.netUncertainty / count.net;
    result.relativeUncertainty
        = std::sqrt(countRelative * countRelative + source.relativeUncertainty * source.relativeUncertainty);
    return result;
}
