// The channels of a measurement that the display and the analysis use, and
// their values as the arithmetic needs them.
#pragma once

#include "measurement/Measurement.h"

#include <vector>

// The number of channels of the foreground (of its calibration table when it
// has no counts), kept to the leading run whose energies do not fall: a
// channel counts while its energy is not smaller than the one before. 0 for
// a measurement without channels.
int ChannelCount(const Measurement& measurement);

// The energies of the ChannelCount channels; empty without a calibration.
std::vector<double> ChannelEnergies(const Measurement& measurement);

// The first n values, a value without a finite value as 0, zeros where
// values has fewer.
std::vector<double> ChannelValues(const std::vector<double>& values, int n);

// The background's counts on the foreground's first n channels: as they
// stand when both share their energies (or either has none), otherwise
// interpolated linearly at each foreground channel's energy and scaled by
// the ratio of the channel widths. All zero without a background.
std::vector<double> BackgroundOnChannels(const Measurement& measurement, int n);
