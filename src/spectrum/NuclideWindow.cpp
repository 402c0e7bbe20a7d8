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

EnergyWindow DefaultWindow(double energy)
{
    const double fwhm = 0.085 * std::sqrt(662.0 * energy);
    const double half = 0.6 * fwhm;
    return { energy - half, energy + half };
}

bool WindowsOverlap(const EnergyWindow& a, const EnergyWindow& b)
{
    return a.low <= b.high && b.low <= a.high;
}
