/*
 * Checks a channel count, a polynomial calibration and the energies a calibration gives, each
 * answering with true or false.
 */
#include "readers/SpectrumParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool ChannelCountFits(std::size_t channels) { return channels >= 1 && channels <= kMaxChannels; }

bool PolynomialCalibration(const std::vector<double>& coefficients, EnergyCalibration& calibration)
{
    EnergyCalibration polynomial { coefficients, {} };
    polynomial.coefficients = polynomial.Terms();
    if (polynomial.coefficients.size() > 4)
        return false;
    // Stored only after the check, so a refused polynomial leaves calibration as it was.
    calibration = std::move(polynomial);
    return true;
}

bool EnergiesFinite(const EnergyCalibration& calibration, std::size_t channels)
{
    const std::vector<double> energies = calibration.Energies(channels);
    return std::all_of(energies.begin(), energies.end(), [](double e) { return std::isfinite(e); });
}
