#include "spectrum/DerivedSpectra.h"

#include "spectrum/ChannelCount.h"
#include "spectrum/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Channels = std::vector<double>;

struct SlotInput {
    const Measurement* measurement;
    bool show;
    bool shiftOn;
    int shift;
};

// Infinity and NaN (a damaged file, a zero time, a zero maximum) count as 0,
// so that nothing without a finite value reaches the graphs.
double FiniteOr0(double value) { return std::isfinite(value) ? value : 0; }

void Smooth(const DisplayOptions& options, Channels& spectrum)
{
    const int n = static_cast<int>(spectrum.size());
    if (options.filterKind == 1)
        Smooth5ch(options.weights5, spectrum.data(), n);
    else if (options.filterKind != 0)
        Smooth7ch(options.weights7, spectrum.data(), n);
}

void Divide(Channels& values, double divisor)
{
    std::for_each(values.begin(), values.end(), [divisor](double& v) { v /= divisor; });
}

// A curve whose maximum is 0 has no peak to scale to and keeps its values;
// a negative maximum is divided by like any other.
void NormalizeToMaximum(Channels& values)
{
    const double maximum = CurveMaximum(values.data(), static_cast<int>(values.size()));
    if (maximum != 0)
        Divide(values, maximum);
}

DerivedSlot DeriveSlot(const SlotInput& slot, const DisplayOptions& options)
{
    if (slot.measurement == nullptr || !slot.show)
        return {};
    const Measurement& m = *slot.measurement;
    const int n = ChannelCount(m);
    Channels measured = ChannelValues(m.foreground.counts, n);
    Channels background = BackgroundOnChannels(m, n);
    Smooth(options, background);
    Smooth(options, measured);
    const bool shifted = slot.shiftOn && slot.shift != 0;
    if (shifted)
        ShiftChannels(measured.data(), n, slot.shift);

    // The background scaled to the measuring time of the sample; without a
    // background time there is no background to scale (ratio 0).
    const double time = m.foreground.liveTime;
    const double backgroundTime = m.background ? m.background->liveTime : 0;
    const double ratio = FiniteOr0(time / backgroundTime);
    Channels displayed(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (options.spectrumKind == 0)
            displayed[i] = measured[i];
        else if (options.spectrumKind == 1)
            displayed[i] = ratio * background[i];
        else
            displayed[i] = measured[i] - ratio * background[i];
    }

    double backgroundFactor = 1;
    if (options.normalizeScale) {
        NormalizeToMaximum(displayed);
        if (options.alwaysBg)
            NormalizeToMaximum(background);
    } else if (options.yUnit == 1) {
        Divide(displayed, time);
        if (options.alwaysBg)
            Divide(background, backgroundTime);
    } else {
        backgroundFactor = ratio;
    }

    const std::vector<double> energies = ChannelEnergies(m);
    const KeVPlacement placement = PlacementOf(m);
    const auto resample = [&](const Channels& values, double factor) {
        std::vector<double> samples = energies.empty()
            ? std::vector<double>(kKeVSamples, 0.0)
            : PlaceOnKeVGrid(values.data(), energies.data(), n, kKeVSamples, placement);
        for (double& sample : samples)
            sample = FiniteOr0(sample * factor);
        return samples;
    };
    DerivedSlot result;
    result.main = resample(displayed, 1);
    if (options.alwaysBg)
        result.background = resample(background, backgroundFactor);
    result.shiftShown = shifted;
    return result;
}

} // namespace

void ShiftChannels(double* spectrum, int n, int shift)
{
    // 64-bit, so that no shift from a damaged setting overflows.
    const long long distance = std::llabs(static_cast<long long>(shift));
    if (distance >= n)
        return;
    if (shift > 0)
        std::copy_backward(spectrum, spectrum + (n - distance), spectrum + n);
    else
        std::copy(spectrum + distance, spectrum + n, spectrum);
}

DerivedCurves DeriveCurves(const Measurement* slot1, const Measurement* slot2, const DisplayOptions& options)
{
    return { DeriveSlot({ slot1, options.show1, options.shiftOn1, options.shift1 }, options),
        DeriveSlot({ slot2, options.show2, options.shiftOn2, options.shift2 }, options) };
}
