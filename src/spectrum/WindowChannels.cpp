/*
 * Maps energy windows to channels and channels to positions on the graphs' axis.
 * FindWindowChannels is the common first step: PlaceWindowOnGraph passes its run on to
 * ChannelsOnGraph, and SideBandTakesWindow looks at the channels just outside it. ChannelsOnGraph
 * resamples the channel numbers as if they were a spectrum and searches the result for the run's
 * edges.
 */
#include "spectrum/WindowChannels.h"

#include "spectrum/DerivedSpectra.h"
#include "spectrum/PeakCount.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

WindowChannels FindWindowChannels(const double* energies, int nChannels, double lowKeV, double highKeV)
{
    // first starts above and last below any channel, so the first match sets both; without a match
    // first stays greater than last.
    WindowChannels channels { 0, nChannels, -1 };
    for (int i = 0; i < nChannels; ++i) {
        // Written as a negated test so that a NaN energy is skipped too.
        if (!(energies[i] >= lowKeV && energies[i] <= highKeV))
            continue;
        ++channels.count;
        channels.first = std::min(channels.first, i);
        channels.last = std::max(channels.last, i);
    }
    return channels;
}

namespace {

// The first axis position, in keV, at which the resampled channel number
// reaches channel; the ends of the axis when it never does or always has.
double AxisPositionOf(const std::vector<double>& channelAt, double channel)
{
    if (channelAt.empty() || channelAt.front() >= channel)
        return 0;
    for (size_t i = 1; i < channelAt.size(); ++i) {
        if (channelAt[i] >= channel) {
            const double rise = channelAt[i] - channelAt[i - 1];
            // The samples before i all lie below channel, so rise is positive and the division is
            // sound. If sample 4 holds channel 2 and sample 5 channel 3, channel 2.5 lies at 4 +
            // 0.5 / 1 = 4.5 keV.
            return i - 1 + (channel - channelAt[i - 1]) / rise;
        }
    }
    return static_cast<double>(channelAt.size() - 1);
}

} // namespace

KeVSpan ChannelsOnGraph(
    const double* energies, int nChannels, double first, double last, KeVPlacement placement)
{
    const int n = std::max(nChannels, 0);
    // Resampling the channel numbers themselves gives the channel drawn at
    // every sample of the axis.
    std::vector<double> numbers(static_cast<size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 0.0);
    const std::vector<double> channelAt = PlaceOnKeVGrid(numbers.data(), energies, n, kKeVSamples, placement);
    // Half a channel is added at each end so that a single channel still has a width: channel 7
    // spans 6.5 to 7.5.
    return { AxisPositionOf(channelAt, first - 0.5), AxisPositionOf(channelAt, last + 0.5) };
}

bool PlaceWindowOnGraph(const double* energies, int nChannels, double lowKeV, double highKeV,
    KeVPlacement placement, WindowOnGraph& place)
{
    const WindowChannels run = FindWindowChannels(energies, nChannels, lowKeV, highKeV);
    // place is left as it was when the window holds no channel.
    if (run.count == 0)
        return false;
    place.window = ChannelsOnGraph(energies, nChannels, run.first, run.last, placement);
    // Near the ends of the spectrum a side band can name channels that do not exist.
    // AxisPositionOf then answers with an end of the axis for positions the samples do not reach.
    place.left = ChannelsOnGraph(energies, nChannels, run.first - kSideChannels, run.first - 1, placement);
    place.right = ChannelsOnGraph(energies, nChannels, run.last + 1, run.last + kSideChannels, placement);
    return true;
}

bool SideBandTakesWindow(const double* energies, int nChannels, double lowKeV, double highKeV,
    double otherLowKeV, double otherHighKeV)
{
    const WindowChannels run = FindWindowChannels(energies, nChannels, lowKeV, highKeV);
    if (run.count == 0)
        return false;
    // Goes outwards on both sides: for a run of 10 to 14 it tries 9, 15, 8, 16, 7 and 17. Channels
    // outside the calibration are passed over before energies is read.
    for (int side = 1; side <= kSideChannels; ++side) {
        for (const int channel : { run.first - side, run.last + side }) {
            if (channel >= 0 && channel < nChannels && energies[channel] >= otherLowKeV
                && energies[channel] <= otherHighKeV)
                return true;
        }
    }
    return false;
}

bool IsWholeKeVFromZero(const double* energies, int nChannels)
{
    if (nChannels > 0 && energies[0] != 0)
        return false;
    for (int k = 0; k + 1 < nChannels; ++k) {
        const double step = energies[k + 1] - energies[k];
        // A step of 2 passes and one of 2.5 fails.
        if (step != std::trunc(step))
            return false;
    }
    return true;
}
