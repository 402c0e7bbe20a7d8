/*
 * Turns a calibration into energies and answers small questions about a measurement. Present()
 * decides first whether there is a calibration at all, and Energies() relies on it before choosing
 * the table over the polynomial. Nothing here changes the measurement or keeps state between
 * calls.
 */
#include "measurement/Measurement.h"

#include <algorithm>

const char* FormatKey(MeasurementFormat format)
{
    switch (format) {
    case MeasurementFormat::Ats: return "ats";
    case MeasurementFormat::Spe: return "spe";
    case MeasurementFormat::N42_2006: return "n42-2006";
    case MeasurementFormat::N42_2011: return "n42-2011";
    case MeasurementFormat::RadiacodeXml: return "radiacode-xml";
    case MeasurementFormat::Cnf: return "cnf";
    case MeasurementFormat::Tka: return "tka";
    case MeasurementFormat::Csv: return "csv";
    }
    return "";
}

bool EnergyCalibration::Present() const
{
    if (!table.empty())
        return true;
    return std::any_of(coefficients.begin(), coefficients.end(), [](double c) { return c != 0; });
}

std::vector<double> EnergyCalibration::Terms() const
{
    std::vector<double> terms = coefficients;
    // Only trailing zeros go: {5, 0, 2, 0} becomes {5, 0, 2}, because a coefficient's position is
    // its power of the channel.
    while (!terms.empty() && terms.back() == 0)
        terms.pop_back();
    return terms;
}

std::vector<double> EnergyCalibration::Energies(std::size_t channels) const
{
    if (!Present())
        return {};
    if (!table.empty()) {
        std::vector<double> energies(table.begin(), table.begin() + std::min(channels, table.size()));
        // A table shorter than the spectrum repeats its last energy: {10, 20} over four channels
        // gives 10, 20, 20, 20.
        energies.resize(channels, table.back());
        return energies;
    }
    std::vector<double> energies(channels);
    for (std::size_t c = 0; c < channels; ++c) {
        // Horner's rule from the highest order down.
        double e = 0;
        // With {10, 3, 0.5} and channel 2, e runs 0.5, 4, 18, which is 10 + 3*2 + 0.5*4.
        for (auto a = coefficients.rbegin(); a != coefficients.rend(); ++a)
            e = e * static_cast<double>(c) + *a;
        energies[c] = e;
    }
    return energies;
}

bool IsUnfamiliarAtsVariant(const Measurement& measurement)
{
    if (!measurement.ats)
        return false;
    const AtsDetails& a = *measurement.ats;
    return a.eCalibrationHeader != 512 || a.effCalibrationSum != 0 || a.rCalibrationSum != 0;
}
