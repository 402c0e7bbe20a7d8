// Uncertainty, decision threshold and detection limit of the fit's
// activities (ISO 11929-3 for a linear estimator, k = 1.645), per nuclide
// and for the sum of 134Cs and 137Cs, in Bq or scaled to Bq/kg.
#pragma once

#include "fit/SpectrumFit.h"

struct FitEstimate {
    double value = 0, uncertainty = 0, decisionThreshold = 0;
    bool limitExists = false; // false where k * u_rel >= 1
    double detectionLimit = 0;
    bool detected = false; // value > decisionThreshold
};

// Nuclide j of a valid fit, in Bq.
FitEstimate EstimateActivity(const SpectrumFit& fit, std::size_t j);

// The estimate times factor (a decay factor over a mass, for Bq/kg).
FitEstimate Scaled(const FitEstimate& estimate, double factor);

// The sum of the concentrations of 134Cs (nuclide i134) and 137Cs (i137), each
// x * decay / massKg; its detection limit is the sum of theirs and exists
// only when both do.
FitEstimate EstimateCesiumSum(const SpectrumFit& fit, std::size_t i134, std::size_t i137, double decay134,
    double decay137, double massKg);
