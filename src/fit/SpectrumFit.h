// The whole-spectrum fit: the sample's counts in 250 ... 1700 keV as the
// sum of each resolved nuclide's response times its activity and of the
// background spectrum scaled by live time, with a free level and slope in
// ln E that take up the sample's shielding of the room. Weighted least
// squares, the weights from the fitted model, three passes, and the gain
// that best matches the responses' energy axis to the sample's.
#pragma once

#include "fit/FitNuclide.h"
#include "fit/ReferenceResponses.h"

#include <vector>

inline constexpr double kFitLowKeV = 250;
inline constexpr double kFitHighKeV = 1700;
inline constexpr double kGainLow = 0.97, kGainHigh = 1.03;
inline constexpr double kGainPriorWidth = 0.01; // the prior's standard deviation
inline constexpr double kGainTolerance = 0.0002;

struct SampleSpectra {
    std::vector<double> counts; // raw counts per channel
    std::vector<double> energies; // keV per channel
    double liveTime = 0; // s
    std::vector<double> backgroundCounts; // raw counts; empty without a background
    double backgroundTime = 0; // s
};

struct SpectrumFit {
    bool valid = false; // false without energies, live time, fitted channels or a solvable system
    bool hasBackground = false;
    double gain = 1, chiSquare = 0;
    int degreesOfFreedom = 0; // channels - parameters - 1
    std::vector<FitNuclide> nuclides;
    std::vector<double> activity; // x, Bq, per nuclide
    std::vector<double> relativeUncertainty; // of each nuclide's responses
    double backgroundLevel = 0, backgroundSlope = 0; // beta0, beta1
    // Per fitted channel:
    std::vector<double> variance; // V_c of the final model
    std::vector<std::vector<double>> estimator; // H_jc: x_j = sum_c H_jc S_c
    std::vector<std::vector<double>> design; // X_jc = t R_jc(gain): counts per Bq
};

// The fit at one gain (responses stretched by gain).
SpectrumFit FitAtGain(const SampleSpectra& sample, const ResponseSet& responses, double gain);

// The fit at the gain in kGainLow ... kGainHigh that minimises
// chi^2(g) + ((g - 1) / kGainPriorWidth)^2, to within kGainTolerance.
SpectrumFit FitSpectrum(const SampleSpectra& sample, const ResponseSet& responses);
