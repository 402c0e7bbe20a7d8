#include "spectrum/NuclideWindow.h"

#include "spectrum/DerivedSpectra.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kCoverageFactor = 1.645; // one-sided 95 %

double FiniteOr0(double value) { return std::isfinite(value) ? value : 0; }

// Square root of a sum that should not be negative; a negative count from a
// damaged file must not turn into NaN.
double RootOfCount(double value) { return std::sqrt(std::max(0.0, value)); }

} // namespace

WindowCount CountWindow(const ATSInfo& record, int nChannels, int shift, double lowKeV, double highKeV)
{
    const int n = std::clamp(nChannels, 0, kATSChannels);
    std::array<double, kATSChannels> measured {};
    std::transform(record.spectr, record.spectr + n, measured.begin(), FiniteOr0);
    if (n > 0)
        ShiftChannels(measured.data(), n, shift);

    WindowCount count {};
    double backgroundSum = 0;
    for (int i = 0; i < n; ++i) {
        const double energy = record.eCalibration[i];
        if (!(energy >= lowKeV && energy <= highKeV))
            continue;
        ++count.channels;
        count.gross += measured[i];
        backgroundSum += FiniteOr0(record.bgndSpectr[i]);
    }
    count.gross = FiniteOr0(count.gross);
    backgroundSum = FiniteOr0(backgroundSum);

    count.hasBackground = record.bgndTime > 0;
    const double ratio
        = count.hasBackground ? FiniteOr0(static_cast<double>(record.time) / record.bgndTime) : 0;
    count.background = FiniteOr0(backgroundSum * ratio);
    count.net = FiniteOr0(count.gross - count.background);
    count.netUncertainty = FiniteOr0(RootOfCount(count.gross + backgroundSum * ratio * ratio));
    if (count.hasBackground) {
        count.decisionThreshold = FiniteOr0(kCoverageFactor * RootOfCount(count.background * (1 + ratio)));
        count.detectionLimit = FiniteOr0(kCoverageFactor * kCoverageFactor + 2 * count.decisionThreshold);
    }
    count.detected = count.hasBackground && count.net > count.decisionThreshold;
    return count;
}

int NuclideLineIndex(double energy)
{
    for (int i = 0; i < kNuclideLineCount; ++i) {
        if (energy == kNuclideLines[i].energy)
            return i;
    }
    return -1;
}

EnergyWindow DefaultWindow(double energy)
{
    const double fwhm = 0.085 * std::sqrt(662.0 * energy);
    const double half = 0.6 * fwhm;
    return { energy - half, energy + half };
}

bool WindowsOverlap(const EnergyWindow& a, const EnergyWindow& b)
{
    return a.low <= b.high && b.low <= a.high;
}
