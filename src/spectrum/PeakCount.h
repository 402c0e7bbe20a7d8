// Counts of a gamma line's peak over its local continuum: the continuum under
// the window is estimated from kSideChannels channels on each side of it, the
// background measurement's own peak there is subtracted, and the decision
// threshold and detection limit follow ISO 11929 with k = 1.645.
#pragma once

#include "measurement/Measurement.h"

constexpr int kSideChannels = 3;

struct PeakCount {
    int channels; // channels whose energy lies in [low, high]
    bool valid, hasBackground, detected;
    double gross, continuum, peak, peakUncertainty; // measured spectrum
    double backgroundPeak, backgroundPeakUncertainty; // background spectrum, unscaled; 0 without one
    double net, netUncertainty, decisionThreshold, detectionLimit; // counts
};

// The window [lowKeV, highKeV] over the channels of the measurement. The
// measured spectrum is shifted by shift channels as the display shifts it and
// never smoothed; the background is taken as it stands. Not valid without a
// measuring time, with an empty window, a window with gaps in its channels,
// or one whose side bands would leave the channels.
PeakCount CountPeak(const Measurement& measurement, int shift, double lowKeV, double highKeV);
