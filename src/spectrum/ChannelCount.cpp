#include "spectrum/ChannelCount.h"

int ChannelCountFromCalibration(const double eCalibration[kATSChannels])
{
    int count = 1;
    while (count < kATSChannels && !(eCalibration[count] < eCalibration[count - 1]))
        ++count;
    return count;
}
