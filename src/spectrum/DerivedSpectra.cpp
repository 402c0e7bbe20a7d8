#include "spectrum/DerivedSpectra.h"

#include "spectrum/Smoothing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

using Channels = std::array<double, kATSChannels>;

struct SlotInput {
    const ATSInfo& record;
    bool show;
    bool shiftOn;
    int shift;
};

// Infinity and NaN (a damaged file, a zero time, a zero maximum) count as 0,
// so that nothing without a finite value reaches the graphs.
double FiniteOr0(double value)
{
    return std::isfinite(value) ? value : 0;
}

Channels WorkingCopy(const double* values, int n)
{
    Channels copy {};
    std::transform(values, values + n, copy.begin(), FiniteOr0);
    return copy;
}

void Smooth(const DisplayOptions& options, Channels& spectrum, int n)
{
    if (options.filterKind == 1)
        Smooth5ch(options.weights5, spectrum.data(), n);
    else if (options.filterKind != 0)
        Smooth7ch(options.weights7, spectrum.data(), n);
}

void Divide(Channels& values, int n, double divisor)
{
    std::for_each(values.begin(), values.begin() + n, [divisor](double& v) { v /= divisor; });
}

// A curve whose maximum is 0 has no peak to scale to and keeps its values;
// a negative maximum is divided by like any other.
void NormalizeToMaximum(Channels& values, int n)
{
    const double maximum = CurveMaximum(values.data(), n);
    if (maximum != 0)
        Divide(values, n, maximum);
}

std::vector<double> Resample(const Channels& values, const ATSInfo& record, int n, double factor)
{
    std::vector<double> samples = ResampleToKeV(values.data(), record.eCalibration, n, kKeVSamples);
    for (double& sample : samples)
        sample = FiniteOr0(sample * factor);
    return samples;
}

DerivedSlot DeriveSlot(const SlotInput& slot, int n, const DisplayOptions& options)
{
    const ATSInfo& record = slot.record;
    Channels measured = WorkingCopy(record.spectr, n);
    Channels background = WorkingCopy(record.bgndSpectr, n);

    if (record.loaded) {
        Smooth(options, background, n);
        Smooth(options, measured, n);
    }
    const bool shifted = slot.shiftOn && slot.shift != 0;
    if (shifted)
        ShiftChannels(measured.data(), n, slot.shift);

    if (!record.loaded || !slot.show)
        return {};

    // The background scaled to the measuring time of the sample; without a
    // background time there is no background to scale (ratio 0).
    const double ratio = FiniteOr0(static_cast<double>(record.time) / record.bgndTime);
    Channels displayed {};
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
        NormalizeToMaximum(displayed, n);
        if (options.alwaysBg)
            NormalizeToMaximum(background, n);
    } else if (options.yUnit == 1) {
        Divide(displayed, n, record.time);
        if (options.alwaysBg)
            Divide(background, n, record.bgndTime);
    } else {
        backgroundFactor = ratio;
    }

    DerivedSlot result;
    result.main = Resample(displayed, record, n, 1);
    if (options.alwaysBg)
        result.background = Resample(background, record, n, backgroundFactor);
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

DerivedCurves DeriveCurves(const ATSInfo& slot1, const ATSInfo& slot2, int n, const DisplayOptions& options)
{
    n = std::clamp(n, 1, kATSChannels);
    return {DeriveSlot({slot1, options.show1, options.shiftOn1, options.shift1}, n, options),
            DeriveSlot({slot2, options.show2, options.shiftOn2, options.shift2}, n, options)};
}
