/*
 * Turns a measurement and an energy window into net peak counts with their uncertainty and
 * detection figures. CountPeak first finds the window's channels and gives up early if the window
 * or its side bands do not fit. PeakOf then sums the sample and, when there is one, the background
 * over the same channels, and the background's result is scaled to the sample's live time before
 * it is subtracted.
 */
#include "spectrum/PeakCount.h"

#include "spectrum/ChannelCount.h"
#include "spectrum/CoverageFactor.h"
#include "spectrum/DerivedSpectra.h"
#include "spectrum/WindowChannels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Channels = std::vector<double>;

// A variance below zero is taken as 0, so the square root cannot give NaN.
double RootOfVariance(double variance) { return std::sqrt(std::max(0.0, variance)); }

double Sum(const Channels& spectrum, int first, int last)
{
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum += spectrum[i];
    return sum;
}

// One spectrum's peak in the channels a .. b: the window's gross counts, the
// side bands' counts and f = |W| / 2m.
struct Peak {
    double gross, sides, f;
    double Continuum() const { return f * sides; }
    double Net() const { return gross - Continuum(); }
    // The continuum is f times the side counts, so their variance enters with f squared. With 12
    // window channels f is 12 / 6 = 2; gross 200 and sides 60 give a net of 80 and a variance of
    // 200 + 4 * 60 = 440.
    double Variance() const { return gross + f * f * sides; }
};

// Reads spectrum from a - kSideChannels to b + kSideChannels without a range check; the caller
// must have made sure these channels exist.
Peak PeakOf(const Channels& spectrum, int a, int b)
{
    return { Sum(spectrum, a, b),
        Sum(spectrum, a - kSideChannels, a - 1) + Sum(spectrum, b + 1, b + kSideChannels),
        (b - a + 1) / (2.0 * kSideChannels) };
}

} // namespace

PeakCount CountPeak(const Measurement& measurement, int shift, double lowKeV, double highKeV)
{
    const int n = ChannelCount(measurement);
    const double time = measurement.foreground.liveTime;
    const double backgroundTime = measurement.background ? measurement.background->liveTime : 0;
    PeakCount count {};
    count.hasBackground = backgroundTime > 0;

    const std::vector<double> energies = ChannelEnergies(measurement);
    const WindowChannels window
        = FindWindowChannels(energies.data(), static_cast<int>(energies.size()), lowKeV, highKeV);
    count.channels = window.count;
    const int a = window.first, b = window.last;
    // Channels 10 to 14 with a count of 4 have a gap and are refused. The last two tests keep
    // PeakOf inside the spectrum.
    count.valid = time > 0 && count.channels > 0 && b - a + 1 == count.channels && a - kSideChannels >= 0
        && b + kSideChannels <= n - 1;
    if (!count.valid)
        return count;

    Channels measured = ChannelValues(measurement.foreground.counts, n);
    ShiftChannels(measured.data(), n, shift);
    const Peak sample = PeakOf(measured, a, b);
    count.gross = sample.gross;
    count.continuum = sample.Continuum();
    count.peak = sample.Net();
    const double peakVariance = sample.Variance();
    count.peakUncertainty = RootOfVariance(peakVariance);

    // Both stay 0 without a background, so its terms drop out of the sums below.
    double ratio = 0, backgroundVariance = 0;
    if (count.hasBackground) {
        const Peak background = PeakOf(BackgroundOnChannels(measurement, n), a, b);
        // Scales background counts to the sample's time: 600 s against 1200 s gives 0.5, and 0.25
        // for the variance.
        ratio = time / backgroundTime;
        count.backgroundPeak = background.Net();
        backgroundVariance = background.Variance();
        count.backgroundPeakUncertainty = RootOfVariance(backgroundVariance);
    }

    count.net = count.peak - ratio * count.backgroundPeak;
    count.netUncertainty = RootOfVariance(peakVariance + ratio * ratio * backgroundVariance);
    // The variance of the net count were the true peak 0: the continuum and
    // the background's peak are then all the window holds.
    const double varianceAtZero = std::max(0.0, count.continuum + ratio * count.backgroundPeak)
        + sample.f * sample.f * sample.sides + ratio * ratio * backgroundVariance;
    count.decisionThreshold = kCoverageFactor * RootOfVariance(varianceAtZero);
    count.detectionLimit = kCoverageFactor * kCoverageFactor + 2 * count.decisionThreshold;
    count.detected = count.net > count.decisionThreshold;
    return count;
}
