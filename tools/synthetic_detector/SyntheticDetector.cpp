/*
 * Simulates gamma spectra channel by channel. Expected rates come first: each emission line adds a
 * peak, a backscatter bump and a Compton shelf, summed per nuclide for one becquerel, then scaled
 * by activity and added to the room's own rates. Draw then turns rate times live time into random
 * Poisson counts. The caller's engine is the sole source of chance, so the order of the draws
 * decides what a given seed yields.
 */
#include "SyntheticDetector.h"

#include <cmath>

namespace synthetic {
namespace {

    struct Line {
        double energy, intensity; // keV, photons per decay
    };

    // The strongest lines; the chains in equilibrium.
    std::vector<Line> LinesOf(FitNuclide nuclide)
    {
        switch (nuclide) {
        case FitNuclide::I131:
            return { { 364.5, 0.815 }, { 637.0, 0.072 }, { 284.3, 0.061 } };
        case FitNuclide::Cs134:
            return { { 604.7, 0.976 }, { 795.9, 0.855 }, { 569.3, 0.154 }, { 801.9, 0.087 }, { 563.2, 0.084 },
                { 1365.2, 0.030 } };
        case FitNuclide::Cs137:
            return { { 661.7, 0.851 } };
        case FitNuclide::K40:
            return { { 1460.8, 0.107 } };
        case FitNuclide::Ra226:
            return { { 351.9, 0.356 }, { 295.2, 0.184 }, { 242.0, 0.073 }, { 609.3, 0.455 },
                { 1120.3, 0.149 }, { 1764.5, 0.153 }, { 1238.1, 0.058 }, { 768.4, 0.049 } };
        case FitNuclide::Th232:
            return { { 583.2, 0.304 }, { 2614.5, 0.359 }, { 911.2, 0.258 }, { 969.0, 0.158 },
                { 338.3, 0.113 }, { 238.6, 0.436 } };
        }
        return {};
    }

    double NormalCdf(double x) { return 0.5 * (1 + std::erf(x / std::sqrt(2.0))); }

    // The full width at half maximum is 8.5 % at 662 keV and grows with the square root of energy;
    // 2.355 converts it to sigma. At 662 keV that is 56.3 / 2.355, about 23.9 keV.
    double Sigma(double energy) { return 0.085 * std::sqrt(662 * energy) / 2.355; }

    // Counts of a Gaussian at centre with sigma in each channel.
    void AddGaussian(
        Rates& rates, const std::vector<double>& edges, double centre, double sigma, double total)
    {
        // Each channel takes the area between its two edges, so even a narrow peak keeps its
        // total; what falls beyond the outermost edges is dropped.
        for (int c = 0; c < kChannels; ++c)
            rates[c] += total
                * (NormalCdf((edges[c + 1] - centre) / sigma) - NormalCdf((edges[c] - centre) / sigma));
    }

    std::vector<double> Edges()
    {
        std::vector<double> edges(kChannels + 1);
        for (int c = 0; c <= kChannels; ++c)
            edges[c] = c * kKeVPerChannel;
        return edges;
    }

    // One line of rate photons per second reaching the crystal from the
    // container: full-energy peak, Compton continuum and backscatter. A
    // deposited energy E shows at gain * E on the channels' nominal energies.
    void AddLine(Rates& rates, double energy, double rate, double gain)
    {
        const std::vector<double> edges = Edges();
        const double interacting = rate * 0.10 * std::pow(energy / 662, -0.6);
        // The cap leaves at least 0.06 for the Compton share after the backscatter's 0.04.
        const double peakFraction = std::min(0.9, 0.33 * std::pow(662 / energy, 0.6));
        const double backscatterFraction = 0.04;
        const double comptonFraction = 1 - peakFraction - backscatterFraction;
        const double gamma = energy / 511;
        // The most an electron can take in one scatter; the backscatter peak sits at the
        // remainder, energy - edge. For 661.7 keV the edge is near 477 keV and that peak near 184
        // keV.
        const double edge = energy * 2 * gamma / (1 + 2 * gamma);
        AddGaussian(rates, edges, gain * energy, Sigma(energy) * gain, interacting * peakFraction);
        AddGaussian(rates, edges, gain * (energy - edge), 0.1 * (energy - edge) * gain + 8,
            interacting * backscatterFraction);
        // A flat shelf from 30 keV to the Compton edge, rounded by the resolution.
        const double shelf = interacting * comptonFraction / (edge - 30);
        for (int c = 0; c < kChannels; ++c) {
            // Back from the displayed energy to the deposited one; the width is divided by gain
            // too, so that the shelf keeps its total.
            const double centre = (edges[c] + edges[c + 1]) / 2 / gain;
            if (centre < 30)
                continue;
            const double width = (edges[c + 1] - edges[c]) / gain;
            rates[c] += shelf * width * (1 - NormalCdf((centre - edge) / Sigma(edge)));
        }
    }

    // The room's lines as sources of these activities in the container would give them.
    constexpr double kRoomRadium = 4, kRoomThorium = 2,
                     kRoomPotassium = 20; // Bq-equivalents in the container

} // namespace

std::vector<double> Energies()
{
    std::vector<double> energies(kChannels);
    for (int c = 0; c < kChannels; ++c)
        energies[c] = (c + 0.5) * kKeVPerChannel;
    return energies;
}

Rates NuclideRates(FitNuclide nuclide, double gain)
{
    auto compute = [](FitNuclide n, double g) {
        Rates rates(kChannels, 0.0);
        for (const Line& line : LinesOf(n))
            AddLine(rates, line.energy, line.intensity, g);
        return rates;
    };
    // Every draw needs the nominal rates; they are worked out once.
    static const std::vector<Rates> nominal = [&] {
        std::vector<Rates> all;
        for (FitNuclide n : kFitNuclides)
            all.push_back(compute(n, 1));
        return all;
    }();
    // The index relies on kFitNuclides listing the nuclides in the order of their enum values,
    // from zero. A gain other than exactly 1 is computed anew on each call.
    return gain == 1 ? nominal[static_cast<std::size_t>(nuclide)] : compute(nuclide, gain);
}

Rates RoomRates(double radonScale, double shielding)
{
    // Radium plus half the thorium, times 4, gives 4 Ra + 2 Th. The addition after that changes
    // radium alone: a radonScale of 1.5 adds 2 for a total of 6, and 1 adds nothing.
    Rates rates
        = Add(NuclideRates(FitNuclide::Ra226), NuclideRates(FitNuclide::Th232), kRoomThorium / kRoomRadium);
    for (double& r : rates)
        r *= kRoomRadium;
    rates = Add(rates, NuclideRates(FitNuclide::Ra226), kRoomRadium * (radonScale - 1));
    rates = Add(rates, NuclideRates(FitNuclide::K40), kRoomPotassium);
    const std::vector<double> energies = Energies();
    for (int c = 0; c < kChannels; ++c) {
        rates[c] += 0.4 * std::exp(-energies[c] / 250) + 0.004; // scattered cosmic and room radiation
        // A shielding of 0.05 takes 5 % at 662 keV and about 30 % at 50 keV, below which the loss
        // stops growing.
        rates[c] *= 1 - shielding * std::pow(662 / std::max(energies[c], 50.0), 0.7);
    }
    return rates;
}

Rates Add(const Rates& a, const Rates& b, double scale)
{
    Rates sum = a;
    for (std::size_t c = 0; c < sum.size(); ++c)
        sum[c] += scale * b[c];
    return sum;
}

std::vector<double> Draw(const Rates& rates, double seconds, std::mt19937& engine)
{
    std::vector<double> counts(rates.size());
    for (std::size_t c = 0; c < rates.size(); ++c) {
        // std::poisson_distribution needs a positive mean, so a rate of zero or less gives 0
        // counts without using the engine.
        const double mean = std::max(0.0, rates[c] * seconds);
        counts[c] = mean > 0 ? static_cast<double>(std::poisson_distribution<long>(mean)(engine)) : 0;
    }
    return counts;
}

SampleSpectra Measure(const std::vector<Source>& sources, double liveTime, double backgroundTime,
    std::mt19937& engine, double sampleRadon, double backgroundRadon, double shielding, double gain)
{
    Rates rates = RoomRates(sampleRadon, shielding);
    for (const Source& source : sources)
        rates = Add(rates, NuclideRates(source.nuclide, gain), source.becquerel);
    SampleSpectra spectra;
    spectra.counts = Draw(rates, liveTime, engine);
    spectra.energies = Energies();
    spectra.liveTime = liveTime;
    // With no background time the background is left unfilled and the engine does not advance for
    // it. Otherwise it is drawn after the sample, from the room alone.
    if (backgroundTime > 0) {
        spectra.backgroundCounts = Draw(RoomRates(backgroundRadon, 0), backgroundTime, engine);
        spectra.backgroundTime = backgroundTime;
    }
    return spectra;
}

std::vector<ReferenceSpectra> LabReferences(std::mt19937& engine)
{
    const std::vector<std::vector<Source>> sources = { { { FitNuclide::I131, 2000 } },
        { { FitNuclide::Cs134, 1500 }, { FitNuclide::Cs137, 400 } }, { { FitNuclide::Cs137, 2000 } },
        { { FitNuclide::K40, 15000 } }, { { FitNuclide::Ra226, 1500 } } };
    std::vector<ReferenceSpectra> references;
    for (const std::vector<Source>& reference : sources) {
        const SampleSpectra measured = Measure(reference, 3600, 3600, engine);
        ReferenceSpectra spectra { measured.counts, measured.backgroundCounts, measured.energies, 3600, 3600,
            {} };
        // A mixture lists each of its nuclides: the second reference carries Cs134 at 1500 Bq and
        // Cs137 at 400 Bq.
        for (const Source& source : reference)
            spectra.activities.push_back({ source.nuclide, source.becquerel, 0.03 });
        references.push_back(std::move(spectra));
    }
    return references;
}

} // namespace synthetic
