/*
 * Settles how many leading channels of a measurement are usable and brings its counts onto them.
 * ChannelCount looks at the foreground alone; callers pass its result as n, so that foreground and
 * background lists come out equally long. Non-finite counts become 0 before any arithmetic, and a
 * background with other energies is redistributed over the foreground's channels.
 */
#include "spectrum/ChannelCount.h"

#include <algorithm>
#include <cmath>

namespace {

double FiniteOr0(double value) { return std::isfinite(value) ? value : 0; }

// The width of channel k of an energy list: the step to its neighbour.
double Width(const std::vector<double>& energies, std::size_t k)
{
    if (energies.size() < 2)
        return 0;
    // The last channel has no upper neighbour and takes the step below it.
    return k + 1 < energies.size() ? energies[k + 1] - energies[k] : energies[k] - energies[k - 1];
}

// The value of values over rising energies at energy e; 0 outside them.
double Interpolated(const std::vector<double>& values, const std::vector<double>& energies, double e)
{
    const auto above = std::lower_bound(energies.begin(), energies.end(), e);
    if (above == energies.end() || (above == energies.begin() && *above != e))
        return 0;
    const std::size_t j = static_cast<std::size_t>(above - energies.begin());
    // Past this test energies[j - 1] < e < energies[j], so the division below never meets a zero
    // step, even among repeated energies.
    if (*above == e || j == 0)
        return values[j];
    const double fraction = (e - energies[j - 1]) / (energies[j] - energies[j - 1]);
    return values[j - 1] + fraction * (values[j] - values[j - 1]);
}

} // namespace

int ChannelCount(const Measurement& measurement)
{
    const Spectrum& foreground = measurement.foreground;
    std::size_t count
        = !foreground.counts.empty() ? foreground.counts.size() : foreground.calibration.table.size();
    count = std::min(count, kMaxChannels);
    const std::vector<double> energies = foreground.calibration.Energies(count);
    for (std::size_t k = 1; k < energies.size(); ++k) {
        // Energies 0, 3, 6, 5, 9 give 3: the later rise to 9 does not bring channels back.
        if (energies[k] < energies[k - 1])
            return static_cast<int>(k);
    }
    return static_cast<int>(count);
}

std::vector<double> ChannelEnergies(const Measurement& measurement)
{
    return measurement.foreground.calibration.Energies(static_cast<std::size_t>(ChannelCount(measurement)));
}

std::vector<double> ChannelValues(const std::vector<double>& values, int n)
{
    std::vector<double> copy(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    const std::size_t shared = std::min(copy.size(), values.size());
    std::transform(
        values.begin(), values.begin() + static_cast<std::ptrdiff_t>(shared), copy.begin(), FiniteOr0);
    return copy;
}

std::vector<double> BackgroundOnChannels(const Measurement& measurement, int n)
{
    if (!measurement.background)
        return ChannelValues({}, n);
    const Spectrum& background = *measurement.background;
    // Cleaned before interpolating, since one NaN would otherwise spread to the values between its
    // neighbours.
    const std::vector<double> counts
        = ChannelValues(background.counts, static_cast<int>(background.counts.size()));
    const std::vector<double> own = background.calibration.Energies(counts.size());
    const std::vector<double> target
        = measurement.foreground.calibration.Energies(static_cast<std::size_t>(n));
    // The lengths must agree too: a background with fewer channels than n is not shared, while a
    // longer one is when its first n energies match.
    const bool shared = own.empty() || target.empty()
        || std::equal(
            target.begin(), target.end(), own.begin(), own.begin() + std::min(own.size(), target.size()));
    if (shared)
        return ChannelValues(counts, n);
    std::vector<double> values(static_cast<std::size_t>(n), 0.0);
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double density = Interpolated(counts, own, target[k]);
        const auto at = std::lower_bound(own.begin(), own.end(), target[k]);
        const double ownWidth = at == own.end() ? 0 : Width(own, static_cast<std::size_t>(at - own.begin()));
        // Counts grow with channel width: 10 counts in a 2 keV channel become 15 in a 3 keV one.
        values[k] = ownWidth > 0 ? FiniteOr0(density * Width(target, k) / ownWidth) : 0;
    }
    return values;
}
