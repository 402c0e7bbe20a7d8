/*
 * Turns measurements of references with known activity into count rates per becquerel for each
 * nuclide on one channel grid. The activities form a matrix with a row per reference and a column
 * per nuclide, and a rank test on it decides whether the nuclides can be told apart before the
 * spectra are used. SolveResponses then brings the spectra onto the first reference's channels,
 * forms net rates with variances and solves a small weighted system for each channel on its own.
 * The nuclide order set at the start indexes the matrix columns, the rates and the uncertainties
 * alike.
 */
#include "fit/ReferenceResponses.h"

#include "fit/ChannelRebin.h"
#include "spectrum/MeasurementDate.h"

#include <algorithm>

namespace {

std::vector<FitNuclide> NuclidesOf(const std::vector<std::vector<ReferenceActivity>>& references)
{
    std::vector<FitNuclide> nuclides;
    // Walking kFitNuclides instead of the references gives a nuclide one column however often it
    // occurs, in an order independent of how the references are listed.
    for (FitNuclide nuclide : kFitNuclides) {
        const bool present = std::any_of(references.begin(), references.end(), [&](const auto& activities) {
            return std::any_of(activities.begin(), activities.end(),
                [&](const ReferenceActivity& a) { return a.nuclide == nuclide; });
        });
        if (present)
            nuclides.push_back(nuclide);
    }
    return nuclides;
}

DenseMatrix ActivityMatrix(
    const std::vector<std::vector<ReferenceActivity>>& references, const std::vector<FitNuclide>& nuclides)
{
    DenseMatrix a(references.size(), nuclides.size());
    for (std::size_t k = 0; k < references.size(); ++k) {
        for (const ReferenceActivity& activity : references[k]) {
            // The list must hold every nuclide of the references, as the one from NuclidesOf does;
            // for a missing one the index would lie past the last column.
            const auto j = std::find(nuclides.begin(), nuclides.end(), activity.nuclide) - nuclides.begin();
            a(k, static_cast<std::size_t>(j)) = activity.becquerel;
        }
    }
    return a;
}

bool Usable(const ReferenceSpectra& reference)
{
    return reference.liveTime > 0 && reference.backgroundTime > 0 && reference.energies.size() >= 2
        && reference.counts.size() == reference.energies.size()
        && reference.backgroundCounts.size() == reference.energies.size();
}

} // namespace

std::vector<ReferenceActivity> ActivitiesAt(
    const std::vector<ReferenceActivity>& certificate, std::time_t certified, std::time_t measured)
{
    std::vector<ReferenceActivity> activities = certificate;
    const double elapsed = ElapsedSeconds(certified, measured);
    // Only the activity changes; the nuclide and the uncertainty carry over from the copied
    // certificate. A decay factor of 2 turns 1000 Bq into 500 Bq.
    for (ReferenceActivity& activity : activities)
        activity.becquerel /= FitNuclideDecayFactor(activity.nuclide, elapsed);
    return activities;
}

Separability SeparateNuclides(const std::vector<std::vector<ReferenceActivity>>& references)
{
    Separability result;
    result.nuclides = NuclidesOf(references);
    const DenseMatrix a = ActivityMatrix(references, result.nuclides);
    // Columns are scaled to their largest entry first, so that a 40 kBq
    // source beside a 10 Bq one does not hide the smaller column.
    DenseMatrix scaled = a;
    for (std::size_t j = 0; j < a.columns; ++j) {
        double largest = 0;
        for (std::size_t k = 0; k < a.rows; ++k)
            largest = std::max(largest, a(k, j));
        for (std::size_t k = 0; k < a.rows; ++k)
            scaled(k, j) = a(k, j) / largest;
    }
    const std::size_t rank = Rank(scaled);
    // Activities (10, 10) and (20, 20) scale to rows (0.5, 0.5) and (1, 1): rank 1, still 1
    // without either column, so both nuclides are inseparable. With (10, 10) and (20, 0) the rank
    // is 2 and drops to 1 without either, so both are resolved.
    for (std::size_t j = 0; j < a.columns; ++j)
        (Rank(WithoutColumn(scaled, j)) < rank ? result.resolved : result.inseparable)
            .push_back(result.nuclides[j]);
    return result;
}

bool SolveResponses(const std::vector<ReferenceSpectra>& references, ResponseSet& responses)
{
    if (references.empty() || !std::all_of(references.begin(), references.end(), Usable))
        return false;
    std::vector<std::vector<ReferenceActivity>> activities;
    for (const ReferenceSpectra& reference : references)
        activities.push_back(reference.activities);
    const Separability separability = SeparateNuclides(activities);
    if (!separability.FullRank())
        return false;

    const std::vector<FitNuclide>& nuclides = separability.nuclides;
    const DenseMatrix a = ActivityMatrix(activities, nuclides);
    const std::size_t nK = references.size(), nJ = nuclides.size();
    const std::vector<double> edges = ChannelEdges(references.front().energies);
    const std::size_t channels = edges.size() - 1;

    // Every reference's counts on the first one's channels.
    std::vector<std::vector<double>> q(nK), variance(nK);
    for (std::size_t k = 0; k < nK; ++k) {
        const ReferenceSpectra& r = references[k];
        const std::vector<double> own = ChannelEdges(r.energies);
        // Sample and background share the reference's own edges, and a gain of 1 moves the counts
        // by energy alone, without stretching the axis.
        const std::vector<double> sample = Rebin(own, r.counts, 1, edges);
        const std::vector<double> background = Rebin(own, r.backgroundCounts, 1, edges);
        q[k].resize(channels);
        variance[k].resize(channels);
        for (std::size_t c = 0; c < channels; ++c) {
            // The two spectra may have different durations, so they are subtracted as rates. No
            // counts in 100 s against 400 background counts in 200 s give -2 per second, with a
            // variance of 1/10000 + 400/40000 = 0.0101.
            q[k][c] = sample[c] / r.liveTime - background[c] / r.backgroundTime;
            // An empty channel still counts as one count's worth of noise, so
            // that no reference gets an infinite weight there.
            variance[k][c] = std::max(1.0, sample[c]) / (r.liveTime * r.liveTime)
                + std::max(1.0, background[c]) / (r.backgroundTime * r.backgroundTime);
        }
    }

    responses.nuclides = nuclides;
    responses.edges = edges;
    responses.rates.assign(nJ, std::vector<double>(channels, 0.0));
    responses.relativeUncertainty.assign(nJ, 0.0);
    for (const auto& reference : activities) {
        for (const ReferenceActivity& activity : reference) {
            const auto j = std::find(nuclides.begin(), nuclides.end(), activity.nuclide) - nuclides.begin();
            double& u = responses.relativeUncertainty[static_cast<std::size_t>(j)];
            // The least certain certificate decides: 0.02 in one reference and 0.05 in another
            // give 0.05 for the nuclide.
            u = std::max(u, activity.relativeUncertainty);
        }
    }

    DenseMatrix normal(nJ, nJ), inverse;
    std::vector<double> right(nJ);
    // The weights differ from channel to channel, so the normal matrix is rebuilt and inverted for
    // each one.
    for (std::size_t c = 0; c < channels; ++c) {
        std::fill(normal.values.begin(), normal.values.end(), 0.0);
        std::fill(right.begin(), right.end(), 0.0);
        for (std::size_t k = 0; k < nK; ++k) {
            const double w = 1 / variance[k][c];
            for (std::size_t i = 0; i < nJ; ++i) {
                right[i] += w * a(k, i) * q[k][c];
                for (std::size_t j = 0; j < nJ; ++j)
                    normal(i, j) += w * a(k, i) * a(k, j);
            }
        }
        // By now the responses are partly filled, so their content counts only when the return
        // value is true.
        if (!Invert(normal, inverse))
            return false;
        for (std::size_t i = 0; i < nJ; ++i) {
            double rate = 0;
            for (std::size_t j = 0; j < nJ; ++j)
                rate += inverse(i, j) * right[j];
            // Noise can make a rate negative; it is kept as solved, without clamping to 0.
            responses.rates[i][c] = rate;
        }
    }
    return true;
}
