/*
 * Turns a peak measured on a source of known activity into a detection efficiency with its
 * relative uncertainty, and tells when caesium isotopes in the source would disturb each other.
 * EfficiencyFromReference checks its inputs first and computes only from usable ones. The caesium
 * checks go by the labels in kNuclideLines, so several lines of one nuclide count together.
 */
#include "spectrum/EfficiencyCalibration.h"

#include "spectrum/NuclideData.h"

#include <cmath>
#include <cstring>

namespace {

bool FinitePositive(double value) { return std::isfinite(value) && value > 0; }

// line must be a valid index into kNuclideLines; the label has to match exactly.
bool IsLineOf(int line, const char* nuclide) { return std::strcmp(kNuclideLines[line].label, nuclide) == 0; }

} // namespace

EfficiencyResult EfficiencyFromReference(
    const PeakCount& count, double liveTimeSeconds, double emissionProbability, const ReferenceSource& source)
{
    EfficiencyResult result {};
    result.valid = count.valid && count.detected && count.net > 0 && liveTimeSeconds > 0
        && FinitePositive(emissionProbability) && FinitePositive(source.activityBq)
        && FinitePositive(source.decayFactor) && std::isfinite(source.relativeUncertainty)
        && source.relativeUncertainty >= 0;
    // The divisions below rely on these checks; a refused input leaves both numbers 0.
    if (!result.valid)
        return result;
    // The decay factor is at least 1 for a measurement after the reference date, so it multiplies
    // here: 1000 net counts, factor 2, 100 s, probability 0.5 and 100 Bq give 2000 / 5000 = 0.4.
    result.efficiency
        = count.net * source.decayFactor / (liveTimeSeconds * emissionProbability * source.activityBq);
    // Independent relative uncertainties add in quadrature: 3 % from the count and 4 % from the
    // source give 5 %.
    const double countRelative = count.netUncertainty / count.net;
    result.relativeUncertainty
        = std::sqrt(countRelative * countRelative + source.relativeUncertainty * source.relativeUncertainty);
    return result;
}

bool IsCesiumLine(int line) { return IsLineOf(line, "134Cs") || IsLineOf(line, "137Cs"); }

bool MixesCesium(const bool entered[kNuclideLineCount], const bool detected[kNuclideLineCount])
{
    bool entered134 = false, entered137 = false;
    for (int line = 0; line < kNuclideLineCount; ++line) {
        entered134 = entered134 || (entered[line] && IsLineOf(line, "134Cs"));
        entered137 = entered137 || (entered[line] && IsLineOf(line, "137Cs"));
    }
    // Detection alone is not enough: with no caesium activity entered the result is false, even
    // when both lines are seen.
    const bool seen134 = detected[kCesium134SumLine], seen137 = detected[kCesium137Line];
    return (entered134 && entered137) || (entered134 && seen137) || (entered137 && seen134);
}
