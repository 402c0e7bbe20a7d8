// Counts in an energy window around a gamma line: gross, background scaled
// to the measuring time, net with its uncertainty, and the decision threshold
// and detection limit for deciding whether the line is there.
#pragma once

#include "ats/ATSInfo.h"

struct WindowCount {
    int channels; // channels whose energy lies in [lowKeV, highKeV]
    double gross; // G: measured counts in those channels
    double background; // b = B * t / tb: background counts there, scaled to the measuring time
    double net; // G - b
    double netUncertainty; // sqrt(G + B * (t / tb)^2), one standard deviation
    double decisionThreshold; // k * sqrt(b * (1 + t / tb)), k = 1.645
    double detectionLimit; // k * k + 2 * decisionThreshold
    bool hasBackground; // tb > 0
    bool detected; // hasBackground && net > decisionThreshold
};

// The window [lowKeV, highKeV] over the first nChannels channels of record
// (kept within 0 to 512). The measured spectrum is shifted by shift channels
// as the display shifts it and never smoothed; the background is taken as it
// stands. Every number in the result is finite.
WindowCount CountWindow(const ATSInfo& record, int nChannels, int shift, double lowKeV, double highKeV);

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

// 1.2 times the detector's resolution at energy, centred on it; the
// resolution is 8.5 % at 662 keV and grows with the square root of energy.
EnergyWindow DefaultWindow(double energy);

// Two windows that overlap count the channels they share in both.
bool WindowsOverlap(const EnergyWindow& a, const EnergyWindow& b);
