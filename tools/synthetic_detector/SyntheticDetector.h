// A NaI detector of our own making for the fit's tests: each gamma line
// gives a Gaussian peak, a Compton continuum up to its edge and a
// backscatter bump; the room adds natural lines and a falling continuum,
// its radon progeny varying from run to run; a sample shields part of the
// room, more at low energy. Spectra are Poisson draws from a given engine.
#pragma once

#include "fit/FitNuclide.h"
#include "fit/ReferenceResponses.h"
#include "fit/SpectrumFit.h"

#include <random>
#include <vector>

namespace synthetic {

constexpr int kChannels = 512;
constexpr double kKeVPerChannel = 6;

// Expected counts per second in each channel.
using Rates = std::vector<double>;

// The channels' nominal energies, kKeVPerChannel apart.
std::vector<double> Energies();

// Per Bq of nuclide in the container, the expected count rate; a detector
// whose gain is off by gain puts each line at gain times its energy.
Rates NuclideRates(FitNuclide nuclide, double gain = 1);

// The room's count rate with radon progeny at radonScale times their mean
// and the room shielded by a sample that takes away shielding(E) of it.
Rates RoomRates(double radonScale, double shielding);

// a + scale * b.
Rates Add(const Rates& a, const Rates& b, double scale = 1);

std::vector<double> Draw(const Rates& rates, double seconds, std::mt19937& engine);

struct Source {
    FitNuclide nuclide;
    double becquerel;
};

// A measurement of sources in the container (the room shielded by the
// sample by shielding at 662 keV, more below), with its own background run
// of the unshielded room; radon at sampleRadon and backgroundRadon times its mean.
SampleSpectra Measure(const std::vector<Source>& sources, double liveTime, double backgroundTime,
    std::mt19937& engine, double sampleRadon = 1, double backgroundRadon = 1, double shielding = 0.04,
    double gain = 1);

// The lab's references: 131I, 134Cs with some 137Cs, 137Cs, 40K and 226Ra,
// each an hour, with an hour's background; relative uncertainty 0.03.
std::vector<ReferenceSpectra> LabReferences(std::mt19937& engine);

} // namespace synthetic
