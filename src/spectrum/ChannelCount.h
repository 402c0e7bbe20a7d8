// The number of usable channels of a measurement, from its energy table.
#pragma once

#include "ats/ATSInfo.h"

// The length of the table's leading non-decreasing run, 1 to 512: a channel
// counts while its energy is not smaller than the one before.
int ChannelCountFromCalibration(const double eCalibration[kATSChannels]);
