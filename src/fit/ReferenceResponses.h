// Per-nuclide responses of one container, solved from the lab's reference
// measurements: the net count rate of each reference per channel is the sum
// over its nuclides of activity times response, and the responses follow by
// weighted least squares over the references.
#pragma once

#include "fit/DenseMatrix.h"
#include "fit/FitNuclide.h"
#include "fit/ReferenceDefFile.h"

#include <ctime>
#include <vector>

// What the fit needs of one reference: its spectra, times and activities
// already decay-corrected to the measurement's start.
struct ReferenceSpectra {
    std::vector<double> counts, backgroundCounts; // raw counts per channel
    std::vector<double> energies; // keV per channel
    double liveTime, backgroundTime; // s
    std::vector<ReferenceActivity> activities; // at the measurement
};

// The responses on one channel grid: counts per second per Bq in each
// channel, per nuclide.
struct ResponseSet {
    std::vector<FitNuclide> nuclides;
    std::vector<double> edges; // keV, channels + 1 edges
    std::vector<std::vector<double>> rates; // [nuclide][channel]
    std::vector<double> relativeUncertainty; // per nuclide: the largest certificate uncertainty
};

// Which nuclides the references' activities tell apart: a nuclide is
// resolved when its own activity is fixed by the references, that is when
// dropping its column lowers the rank of the activity matrix.
struct Separability {
    std::vector<FitNuclide> nuclides; // every nuclide of the references, in FitNuclide order
    std::vector<FitNuclide> resolved, inseparable;
    bool FullRank() const { return inseparable.empty() && !resolved.empty(); }
};

// The activities of an entry at the moment measured, certified at the
// moment certified (the chains unchanged).
std::vector<ReferenceActivity> ActivitiesAt(
    const std::vector<ReferenceActivity>& certificate, std::time_t certified, std::time_t measured);

Separability SeparateNuclides(const std::vector<std::vector<ReferenceActivity>>& references);

// The responses on the first reference's channels; false when the
// references do not resolve every nuclide or lack energies, times or a
// background.
bool SolveResponses(const std::vector<ReferenceSpectra>& references, ResponseSet& responses);
