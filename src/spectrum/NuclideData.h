// Emission probabilities and half-lives of the gamma lines that get a
// window, in the order of kNuclideLines.
#pragma once

#include "spectrum/NuclideWindow.h"

constexpr double kSecondsPerDay = 86400;
constexpr double kSecondsPerYear = 365.25 * kSecondsPerDay;

struct NuclideData {
    double energy; // keV, the line's own energy
    double emissionProbability; // photons of this line per decay
    double halfLife; // s
};

inline constexpr NuclideData kNuclideData[kNuclideLineCount] = {
    { 364.49, 0.8150, 8.0252 * kSecondsPerDay }, // 131I
    { 604.72, 0.9762, 2.0652 * kSecondsPerYear }, // 134Cs
    { 661.66, 0.8510, 30.08 * kSecondsPerYear }, // 137Cs
    { 795.86, 0.8546, 2.0652 * kSecondsPerYear }, // 134Cs
    { 1460.82, 0.1066, 1.248e9 * kSecondsPerYear }, // 40K
};

// The rows of the two tables belong to the same lines.
static_assert(kNuclideLines[0].energy == 365 && kNuclideLines[1].energy == 605
    && kNuclideLines[2].energy == 662 && kNuclideLines[3].energy == 796 && kNuclideLines[4].energy == 1460);

// Indices into kNuclideLines of the lines the caesium sum adds up.
constexpr int kCesium137Line = 2;
constexpr int kCesium134SumLine = 3;
