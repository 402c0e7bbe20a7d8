/*
 * Fits a sample spectrum with the nuclides' responses and an optional background, and searches for
 * the gain that matches best. Prepare cuts out the fitted channels once, since they do not depend
 * on the gain; Fit solves the linear problem at one gain; Objective makes the results comparable.
 * FitSpectrum runs Fit over a coarse grid of gains and then narrows the interval around the best
 * one. A failed step leaves a result with valid unset, which the search treats as worse than any
 * valid fit.
 */
#include "fit/SpectrumFit.h"

#include "fit/ChannelRebin.h"
#include "fit/DenseMatrix.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPasses = 3;
constexpr double kLineEnergyKeV = 662; // ln E is measured from here

// The channels the fit uses and what stays the same at every gain.
struct FitChannels {
    std::size_t first = 0, count = 0;
    std::vector<double> edges; // count + 1
    std::vector<double> s, b, ell; // per fitted channel
    double r = 0; // live time over background time
};

bool Prepare(const SampleSpectra& sample, FitChannels& channels)
{
    const std::size_t n = sample.counts.size();
    // Written as a negated comparison so that a NaN live time is refused as well.
    if (!(sample.liveTime > 0) || sample.energies.size() != n || n < 2)
        return false;
    const std::vector<double> edges = ChannelEdges(sample.energies);
    // These start values leave first above last when no channel lies in the energy range, which is
    // the test after the loop.
    std::size_t first = n, last = 0;
    for (std::size_t c = 0; c < n; ++c) {
        if (sample.energies[c] >= kFitLowKeV && sample.energies[c] <= kFitHighKeV) {
            first = std::min(first, c);
            last = c;
        }
    }
    if (first > last)
        return false;
    channels.first = first;
    channels.count = last - first + 1;
    // One more element than for the counts, because count channels have count + 1 edges.
    channels.edges.assign(edges.begin() + first, edges.begin() + last + 2);
    channels.s.assign(sample.counts.begin() + first, sample.counts.begin() + last + 1);
    // A background of another length or without a time is left out, and the sample is fitted
    // without it. An empty b is how Fit recognises this.
    const bool background = sample.backgroundCounts.size() == n && sample.backgroundTime > 0;
    if (background) {
        channels.b.assign(
            sample.backgroundCounts.begin() + first, sample.backgroundCounts.begin() + last + 1);
        channels.r = sample.liveTime / sample.backgroundTime;
        channels.ell.resize(channels.count);
        // The logarithm is 0 at 662 keV, so there the level alone scales the background; at 1324
        // keV it is 0.693. The floor of 1 keV keeps it finite.
        for (std::size_t c = 0; c < channels.count; ++c)
            channels.ell[c] = std::log(std::max(sample.energies[first + c], 1.0) / kLineEnergyKeV);
    }
    return true;
}

SpectrumFit Fit(const FitChannels& ch, const SampleSpectra& sample, const ResponseSet& responses, double gain)
{
    SpectrumFit fit;
    const std::size_t nJ = responses.nuclides.size();
    const bool background = !ch.b.empty();
    const std::size_t nP = nJ + (background ? 2 : 0);
    const std::size_t n = ch.count;
    // At least one degree of freedom must remain after the parameters and the gain. Three nuclides
    // with a background make five parameters, so seven channels are the fewest accepted.
    if (nP == 0 || n <= nP + 1)
        return fit;

    // The design matrix, one column per parameter, stored by parameter.
    std::vector<std::vector<double>> x(nP);
    for (std::size_t j = 0; j < nJ; ++j) {
        // The responses are counts per second per Bq; times the live time, the column holds the
        // counts that 1 Bq adds to each channel.
        x[j] = Rebin(responses.edges, responses.rates[j], gain, ch.edges);
        for (double& v : x[j])
            v *= sample.liveTime;
    }
    if (background) {
        x[nJ].resize(n);
        x[nJ + 1].resize(n);
        for (std::size_t c = 0; c < n; ++c) {
            x[nJ][c] = ch.r * ch.b[c];
            x[nJ + 1][c] = ch.r * ch.b[c] * ch.ell[c];
        }
    }

    // Before the first pass there is no model, so the measured counts stand in for it and the
    // background counts at its nominal level. With 80 counts, r = 0.5 and 100 background counts,
    // the variance starts at 80 + 0.25 * 100 = 105.
    std::vector<double> mu = ch.s, variance(n), w(n), theta(nP, 0.0);
    double beta0 = 1, beta1 = 0;
    auto updateVariance = [&] {
        for (std::size_t c = 0; c < n; ++c) {
            const double scale = background ? beta0 + beta1 * ch.ell[c] : 0;
            variance[c] = mu[c] + (background ? ch.r * ch.r * scale * scale * ch.b[c] : 0);
        }
    };
    updateVariance();

    DenseMatrix a(nP, nP), inverse;
    for (int pass = 0; pass < kPasses; ++pass) {
        // The floor of 1 keeps the weight finite and positive in channels where the model is zero
        // or negative.
        for (std::size_t c = 0; c < n; ++c)
            w[c] = 1 / std::max(1.0, variance[c]);
        for (std::size_t i = 0; i < nP; ++i) {
            for (std::size_t k = i; k < nP; ++k) {
                double sum = 0;
                for (std::size_t c = 0; c < n; ++c)
                    sum += w[c] * x[i][c] * x[k][c];
                // The measured background is itself noisy; its noise would
                // otherwise pull its own coefficients towards 0.
                if (background && i >= nJ && k >= nJ) {
                    // The power of ln E in this element: 0 for level with level, 1 for level with
                    // slope, 2 for slope with slope. A count of 100 has a Poisson variance of
                    // about 100, so its square of 10000 is reduced to 9900 before weighting.
                    const std::size_t power = (i - nJ) + (k - nJ);
                    for (std::size_t c = 0; c < n; ++c) {
                        const double ell = power == 0 ? 1 : power == 1 ? ch.ell[c] : ch.ell[c] * ch.ell[c];
                        sum -= w[c] * ch.r * ch.r * ch.b[c] * ell;
                    }
                }
                a(i, k) = a(k, i) = sum;
            }
        }
        if (!Invert(a, inverse))
            return fit;
        // The right-hand side needs the weights that built the matrix, so w stays unchanged until
        // the next pass begins.
        std::vector<double> xws(nP, 0.0);
        for (std::size_t i = 0; i < nP; ++i) {
            for (std::size_t c = 0; c < n; ++c)
                xws[i] += x[i][c] * w[c] * ch.s[c];
        }
        for (std::size_t i = 0; i < nP; ++i) {
            theta[i] = 0;
            for (std::size_t k = 0; k < nP; ++k)
                theta[i] += inverse(i, k) * xws[k];
        }
        for (std::size_t c = 0; c < n; ++c) {
            mu[c] = 0;
            for (std::size_t i = 0; i < nP; ++i)
                mu[c] += x[i][c] * theta[i];
        }
        if (background) {
            beta0 = theta[nJ];
            beta1 = theta[nJ + 1];
        }
        // The next pass takes its weights from this; after the last pass it is the variance used
        // for chi-square and returned.
        updateVariance();
    }

    // H = A^-1 X^T W of the last pass, for the nuclides' rows.
    fit.estimator.assign(nJ, std::vector<double>(n, 0.0));
    // Uses the inverse and weights of the last pass, not the variance updated after it, so that
    // the estimator applied to the counts gives exactly the activities returned.
    for (std::size_t j = 0; j < nJ; ++j) {
        for (std::size_t c = 0; c < n; ++c) {
            double h = 0;
            for (std::size_t k = 0; k < nP; ++k)
                h += inverse(j, k) * x[k][c];
            fit.estimator[j][c] = h * w[c];
        }
    }
    fit.chiSquare = 0;
    for (std::size_t c = 0; c < n; ++c) {
        const double residual = ch.s[c] - mu[c];
        fit.chiSquare += residual * residual / std::max(1.0, variance[c]);
    }
    fit.valid = true;
    fit.hasBackground = background;
    fit.gain = gain;
    // The extra 1 is for the gain, which is not among the linear parameters.
    fit.degreesOfFreedom = static_cast<int>(n - nP - 1);
    fit.nuclides = responses.nuclides;
    fit.activity.assign(theta.begin(), theta.begin() + nJ);
    fit.relativeUncertainty = responses.relativeUncertainty;
    fit.backgroundLevel = background ? beta0 : 0;
    fit.backgroundSlope = background ? beta1 : 0;
    fit.variance = std::move(variance);
    fit.design.assign(x.begin(), x.begin() + nJ);
    return fit;
}

double Objective(const SpectrumFit& fit)
{
    // A gain of 1.02 lies two prior widths from 1 and adds 4 to chi-square, so a better match must
    // outweigh that.
    const double prior = (fit.gain - 1) / kGainPriorWidth;
    return fit.valid ? fit.chiSquare + prior * prior : HUGE_VAL;
}

} // namespace

SpectrumFit FitAtGain(const SampleSpectra& sample, const ResponseSet& responses, double gain)
{
    FitChannels channels;
    return Prepare(sample, channels) ? Fit(channels, sample, responses, gain) : SpectrumFit {};
}

SpectrumFit FitSpectrum(const SampleSpectra& sample, const ResponseSet& responses)
{
    FitChannels channels;
    if (!Prepare(sample, channels))
        return {};
    auto fitAt = [&](double gain) { return Fit(channels, sample, responses, gain); };

    // A coarse scan finds the valley (chi^2 of a narrow peak can have side
    // minima a few channels out); golden-section search then narrows it.
    constexpr int kScanSteps = 12;
    // The range of 0.06 in 12 steps gives 0.005 between the 13 gains tried.
    const double step = (kGainHigh - kGainLow) / kScanSteps;
    SpectrumFit best; // not valid: an objective above every valid one
    double bestGain = 1.0;
    for (int i = 0; i <= kScanSteps; ++i) {
        const double gain = kGainLow + i * step;
        SpectrumFit candidate = fitAt(gain);
        if (Objective(candidate) < Objective(best)) {
            best = std::move(candidate);
            bestGain = gain;
        }
    }
    // If no gain on the grid gave a valid fit, there is nothing to narrow.
    if (!best.valid)
        return best;

    const double golden = (std::sqrt(5.0) - 1) / 2;
    // The minimum is sought within one step on either side of the best grid point, cut off at the
    // ends of the allowed range.
    double low = std::max(kGainLow, bestGain - step), high = std::min(kGainHigh, bestGain + step);
    double g1 = high - golden * (high - low), g2 = low + golden * (high - low);
    SpectrumFit f1 = fitAt(g1), f2 = fitAt(g2);
    // Each round keeps 0.618 of the interval. A full width of 0.01 falls below 0.0002 after nine
    // rounds.
    while (high - low > kGainTolerance) {
        if (Objective(f1) < Objective(f2)) {
            // Because golden squared equals 1 - golden, the old g1 is just where the new g2
            // belongs. Its fit is reused and only one new fit is needed per round; the gain and
            // its fit must move together.
            high = g2;
            g2 = g1;
            f2 = std::move(f1);
            g1 = high - golden * (high - low);
            f1 = fitAt(g1);
        } else {
            low = g1;
            g1 = g2;
            f1 = std::move(f2);
            g2 = low + golden * (high - low);
            f2 = fitAt(g2);
        }
    }
    // The best grid fit stays in the running, so the narrowing cannot return a worse result than
    // the scan.
    for (SpectrumFit* candidate : { &f1, &f2 }) {
        if (Objective(*candidate) < Objective(best))
            best = std::move(*candidate);
    }
    return best;
}
