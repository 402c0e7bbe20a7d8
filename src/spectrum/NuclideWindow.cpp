/*
 * Finds a nuclide line by exact energy and derives default windows from the detector's resolution.
 */
#include "spectrum/NuclideWindow.h"

#include <cmath>

int NuclideLineIndex(double energy)
{
    for (int i = 0; i < kNuclideLineCount; ++i) {
        if (energy == kNuclideLines[i].energy)
            return i;
    }
    return -1;
}

double ResolutionFwhm(double energy) { return 0.085 * std::sqrt(662.0 * energy); }

EnergyWindow DefaultWindow(double energy)
{
    // At 662 keV the FWHM is 56.27, so the window runs from about 628.2 to 695.8.
    const double half = 0.6 * ResolutionFwhm(energy);
    return { energy - half, energy + half };
}

bool WindowsOverlap(const EnergyWindow& a, const EnergyWindow& b)
{
    return a.low <= b.high && b.low <= a.high;
}
