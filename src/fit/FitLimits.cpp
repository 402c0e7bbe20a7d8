/*
 * Derives uncertainty, decision threshold and detection limit from a finished fit. An activity is
 * a weighted sum of channel counts with the weights in estimator, so its variance is the sum of
 * squared weights times channel variances, plus a term for the relative uncertainty that grows
 * with the activity. Threshold and limit use the same formula with the variance recalculated for
 * an assumed true activity.
 */
#include "fit/FitLimits.h"

#include "spectrum/CoverageFactor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kK = kCoverageFactor;
constexpr int kLimitIterations = 100;

// The standard uncertainty of nuclide j's estimate were its true activity
// `activity`: the Poisson variance of each channel moved by the change of
// the nuclide's own counts there.
double UncertaintyIfTrue(const SpectrumFit& fit, std::size_t j, double activity)
{
    const std::vector<double>& h = fit.estimator[j];
    const std::vector<double>& x = fit.design[j];
    const double xHat = fit.activity[j], uRel = fit.relativeUncertainty[j];
    double variance = 0;
    // The fitted share of the nuclide is taken out and the assumed share put in. With variance 50,
    // xHat * x = 20 and activity 0, 30 remains; the clamp keeps a channel from going negative.
    for (std::size_t c = 0; c < h.size(); ++c)
        variance += h[c] * h[c] * std::max(0.0, fit.variance[c] - xHat * x[c] + activity * x[c]);
    return std::sqrt(variance + activity * activity * uRel * uRel);
}

} // namespace

FitEstimate EstimateActivity(const SpectrumFit& fit, std::size_t j)
{
    FitEstimate estimate;
    const std::vector<double>& h = fit.estimator[j];
    const std::vector<double>& x = fit.design[j];
    const double uRel = fit.relativeUncertainty[j];
    estimate.value = fit.activity[j];
    double variance = 0, signal = 0;
    for (std::size_t c = 0; c < h.size(); ++c) {
        variance += h[c] * h[c] * fit.variance[c];
        signal += h[c] * h[c] * x[c];
    }
    estimate.uncertainty = std::sqrt(variance + estimate.value * estimate.value * uRel * uRel);
    // At activity 0 the relative term vanishes, so only the counting variance enters the
    // threshold.
    estimate.decisionThreshold = kK * UncertaintyIfTrue(fit, j, 0);
    estimate.detected = estimate.value > estimate.decisionThreshold;

    // The limit also appears on the right-hand side through uRel. Once kK * uRel reaches 1, the
    // uncertainty grows at least as fast as the activity and no finite limit solves the equation.
    const double denominator = 1 - kK * kK * uRel * uRel;
    estimate.limitExists = denominator > 0;
    if (!estimate.limitExists)
        return estimate;
    // The closed form holds where no channel's variance is clamped at 0; the
    // fixed-point iteration of x = x* + k u(x) then settles the clamped case.
    double limit = (2 * estimate.decisionThreshold + kK * kK * signal) / denominator;
    for (int i = 0; i < kLimitIterations; ++i) {
        const double next = estimate.decisionThreshold + kK * UncertaintyIfTrue(fit, j, limit);
        // The tolerance is relative for large limits and absolute below 1, so a limit near 0 can
        // settle too.
        const bool settled = std::abs(next - limit) <= 1e-12 * std::max(1.0, std::abs(limit));
        limit = next;
        if (settled)
            break;
    }
    estimate.detectionLimit = limit;
    return estimate;
}

// The flags detected and limitExists are copied unchanged, which is right only for a factor above
// 0.
FitEstimate Scaled(const FitEstimate& estimate, double factor)
{
    FitEstimate scaled = estimate;
    scaled.value *= factor;
    scaled.uncertainty *= factor;
    scaled.decisionThreshold *= factor;
    scaled.detectionLimit *= factor;
    return scaled;
}

FitEstimate EstimateCesiumSum(const SpectrumFit& fit, std::size_t i134, std::size_t i137, double decay134,
    double decay137, double massKg)
{
    FitEstimate sum;
    const double f134 = decay134 / massKg, f137 = decay137 / massKg;
    const FitEstimate a134 = Scaled(EstimateActivity(fit, i134), f134);
    const FitEstimate a137 = Scaled(EstimateActivity(fit, i137), f137);
    const std::vector<double>&h134 = fit.estimator[i134], &h137 = fit.estimator[i137];
    const std::vector<double>&x134 = fit.design[i134], &x137 = fit.design[i137];
    const double xHat134 = fit.activity[i134], xHat137 = fit.activity[i137];
    double variance = 0, varianceAtZero = 0;
    for (std::size_t c = 0; c < h134.size(); ++c) {
        // The weights are added per channel before squaring, because both estimates use the same
        // counts and are correlated. With weights 3 and -1 the channel counts 2 * 2 = 4, not 9 + 1
        // = 10.
        const double h = f134 * h134[c] + f137 * h137[c];
        variance += h * h * fit.variance[c];
        // Both nuclides are taken out, since the threshold assumes that neither is present.
        varianceAtZero += h * h * std::max(0.0, fit.variance[c] - xHat134 * x134[c] - xHat137 * x137[c]);
    }
    // The values are already scaled to Bq/kg, so the decay and mass factors must not be applied
    // again.
    const double u134 = a134.value * fit.relativeUncertainty[i134];
    const double u137 = a137.value * fit.relativeUncertainty[i137];
    sum.value = a134.value + a137.value;
    sum.uncertainty = std::sqrt(variance + u134 * u134 + u137 * u137);
    sum.decisionThreshold = kK * std::sqrt(varianceAtZero);
    sum.detected = sum.value > sum.decisionThreshold;
    sum.limitExists = a134.limitExists && a137.limitExists;
    if (sum.limitExists)
        sum.detectionLimit = a134.detectionLimit + a137.detectionLimit;
    return sum;
}
