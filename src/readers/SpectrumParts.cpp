/*
 * Keeps channel counts and energy calibrations within limits; the two calibration functions do not
 * call each other, so an accepted polynomial can still have energies that overflow.
 */
#include "readers/SpectrumParts.h"

#include <algorithm>
#include <cmath>

bool ChannelCountFits(std::size_t channels) { return channels >= 1 && channels <= kMaxChannels; }

bool PolynomialCalibration(const std::vector<double>& coefficients, EnergyCalibration& calibration)
{
    std::vector<double> terms = coefficients;
    // Terms 5, 2, 0, 0, 0 shrink to 5, 2 and pass, while all zeros leave an empty list, which
    // passes too.
    while (!terms.empty() && terms.back() == 0)
        terms.pop_back();
    if (terms.size() > 4)
        return false;
    calibration.coefficients = terms;
    calibration.table.clear();
    return true;
}

bool EnergiesFinite(const EnergyCalibration& calibration, std::size_t channels)
{
    const std::vector<double> energies = calibration.Energies(channels);
    return std::all_of(energies.begin(), energies.end(), [](double e) { return std::isfinite(e); });
}
