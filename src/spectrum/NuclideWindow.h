// The gamma lines that get an energy window in the nuclide dialog, and the
// windows' defaults.
#pragma once

// The gamma lines that get a window, in the order they are listed.
struct NuclideLine {
    int energy; // keV
    const char* label; // CP932
};
constexpr int kNuclideLineCount = 5;
inline constexpr NuclideLine kNuclideLines[kNuclideLineCount]
    = { { 365, "131I" }, { 605, "134Cs" }, { 662, "137Cs" }, { 796, "134Cs" }, { 1460, "40K" } };

// The index into kNuclideLines of the line of that energy; -1 for none.
int NuclideLineIndex(double energy);

struct EnergyWindow {
    double low; // keV
    double high; // keV
};

// The detector's resolution (FWHM, keV) at energy: 8.5 % at 662 keV,
// growing with the square root of energy.
double ResolutionFwhm(double energy);

// 1.2 times the resolution at energy, centred on it.
EnergyWindow DefaultWindow(double energy);

// Two windows that overlap count the channels they share in both.
bool WindowsOverlap(const EnergyWindow& a, const EnergyWindow& b);
