#include "spectrum/DerivedSpectra.h"

#include <algorithm>
#include <cmath>

std::vector<double> ResampleToKeV(const double* values, const double* energies, int n, int size)
{
    std::vector<double> samples(static_cast<size_t>(std::max(size, 0)), 0.0);
    const int last = size - 1;
    int p = 0;
    for (int k = 0; k + 1 < n && last >= 0; ++k) {
        // Truncated toward zero (6.9 keV spans 6 samples). Kept as a double:
        // a width too large for an int, infinite or NaN is never converted.
        const double width = std::trunc(energies[k + 1] - energies[k]);
        if (width >= 1) {
            // The step's last sample is overwritten by the next step's first.
            const int end = width < last - p ? p + static_cast<int>(width) : last;
            const double rise = values[k + 1] - values[k];
            for (int j = 0; p + j <= end; ++j)
                samples[static_cast<size_t>(p + j)] = values[k] + j * rise / width;
            if (end == last)
                break;
            p = end;
        } else if (width < 0) {
            p = std::max(p - 1, 0);
        } else {
            // Narrower than 1 keV (or no width at all): one sample, which the
            // next step overwrites.
            samples[static_cast<size_t>(p)] = values[k];
        }
    }
    return samples;
}

std::vector<double> ResampleByEnergy(const double* values, const double* energies, int n, int size)
{
    std::vector<double> samples(static_cast<size_t>(std::max(size, 0)), 0.0);
    int k = 0;
    for (int i = 0; i < size; ++i) {
        // The channel step [k, k + 1] that holds i keV; energies do not fall.
        while (k + 1 < n && energies[k + 1] < i)
            ++k;
        if (k + 1 >= n || energies[k] > i)
            continue; // below the first channel or beyond the last
        const double width = energies[k + 1] - energies[k];
        const double fraction = width > 0 ? (i - energies[k]) / width : 0;
        samples[static_cast<size_t>(i)] = values[k] + fraction * (values[k + 1] - values[k]);
    }
    if (n == 1 && energies[0] >= 0 && energies[0] < size && energies[0] == std::trunc(energies[0]))
        samples[static_cast<size_t>(energies[0])] = values[0];
    return samples;
}

KeVPlacement PlacementOf(const Measurement& measurement)
{
    return measurement.format == MeasurementFormat::Ats ? KeVPlacement::ChannelSteps : KeVPlacement::ByEnergy;
}

std::vector<double> PlaceOnKeVGrid(
    const double* values, const double* energies, int n, int size, KeVPlacement placement)
{
    return placement == KeVPlacement::ChannelSteps ? ResampleToKeV(values, energies, n, size)
                                                   : ResampleByEnergy(values, energies, n, size);
}
