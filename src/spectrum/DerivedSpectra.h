// From two measurements and the display options to the curves the graphs
// show: smoothing, channel shift, background subtraction, scaling and
// resampling onto a grid of one sample per keV.
#pragma once

#include "measurement/Measurement.h"

#include <vector>

constexpr int kKeVSamples = 3500; // sample i belongs to i keV

struct DisplayOptions {
    bool show1 = false;
    bool show2 = false;
    int spectrumKind = 0; // 0 measured, 1 background, other: measured minus background
    int yUnit = 0; // 1 counts per second, other: counts
    bool normalizeScale = false; // each curve divided by its own maximum; wins over yUnit
    bool alwaysBg = false; // also deliver each shown slot's background curve
    int filterKind = 0; // 0 none, 1 five channels, other: seven channels
    double weights5[5] = { 1, 1, 1, 1, 1 };
    double weights7[7] = { 1, 1, 1, 1, 1, 1, 1 };
    bool shiftOn1 = false;
    bool shiftOn2 = false;
    int shift1 = 0; // channels; positive moves towards higher channels
    int shift2 = 0;
};

// One slot's curves, kKeVSamples each; an absent curve is empty.
struct DerivedSlot {
    std::vector<double> main;
    std::vector<double> background;
    bool shiftShown = false; // main is present and its measured spectrum was shifted
};

struct DerivedCurves {
    DerivedSlot slot1;
    DerivedSlot slot2;
};

// The curves of both slots, each over its own channels (ChannelCount); a
// slot without a measurement is nullptr. The measurements are only read.
// Every delivered sample is finite: a count, time ratio or result without a
// finite value counts as 0.
DerivedCurves DeriveCurves(const Measurement* slot1, const Measurement* slot2, const DisplayOptions& options);

// Moves the first n channels of spectrum by shift channels (positive towards
// higher channels); the channels the move leaves behind keep their own
// values. Nothing moves when |shift| >= n.
void ShiftChannels(double* spectrum, int n, int shift);

// Lays the n channel values out on size samples, each channel step spanning
// the whole keV of its energy interval (truncated), interpolated linearly.
// Sample 0 holds channel 0 whatever its energy: the walk of the .ats files.
std::vector<double> ResampleToKeV(const double* values, const double* energies, int n, int size);

// Sample i at i keV by the true channel energies (which do not fall): the
// values of the two channels around i keV interpolated linearly; 0 below the
// first channel's energy and beyond the last one's.
std::vector<double> ResampleByEnergy(const double* values, const double* energies, int n, int size);

// How a measurement's channels go on the keV grid: .ats files keep the
// channel-step walk their pictures were always drawn with, every other kind
// goes by its energies.
enum class KeVPlacement { ChannelSteps, ByEnergy };
KeVPlacement PlacementOf(const Measurement& measurement);
std::vector<double> PlaceOnKeVGrid(
    const double* values, const double* energies, int n, int size, KeVPlacement placement);

// The largest of values[0 .. count-1]; NaN is never taken; -1.7e308 when
// nothing exceeds that.
double CurveMaximum(const double* values, int count);

// Widens the range lo .. hi of the values shown so that 0 stays in view with
// a margin below it and one above the top.
void WidenVerticalRange(double& lo, double& hi);
