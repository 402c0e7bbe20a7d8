// The channels an energy window takes, and where the graphs draw them.
#pragma once

#include "spectrum/DerivedSpectra.h"

struct WindowChannels {
    int count; // channels i < n with low <= eCalibration[i] <= high
    int first, last; // the lowest and highest of them; first > last when there are none
};

WindowChannels FindWindowChannels(const double* energies, int nChannels, double lowKeV, double highKeV);

// Where a run of channels lies on the graphs' energy axis, which places the
// channels as the resampling onto the keV grid does (for .ats files by
// whole-keV steps rather than by their calibrated energies).
struct KeVSpan {
    double low, high; // keV on the axis
};

// The axis span of channels first .. last of a calibration of n channels:
// from half a channel below first to half a channel above last.
KeVSpan ChannelsOnGraph(
    const double* energies, int nChannels, double first, double last, KeVPlacement placement);

// A window's channels and its side bands of kSideChannels on the axis.
struct WindowOnGraph {
    KeVSpan window, left, right;
};

// false when the window holds no channel.
bool PlaceWindowOnGraph(const double* energies, int nChannels, double lowKeV, double highKeV,
    KeVPlacement placement, WindowOnGraph& place);

// true when a side band of the window [lowKeV, highKeV] takes channels of
// the window [otherLowKeV, otherHighKeV]: a peak there is then counted as
// continuum.
bool SideBandTakesWindow(const double* energies, int nChannels, double lowKeV, double highKeV,
    double otherLowKeV, double otherHighKeV);

// true when channel 0 lies at 0 keV and every step between the n channels is
// a whole number of keV: only then does the graphs' axis show each channel at
// its calibrated energy.
bool IsWholeKeVFromZero(const double* energies, int nChannels);
