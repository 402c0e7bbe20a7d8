// The synthetic lab's responses, solved once, and measurements built from
// synthetic spectra, for the fit's tests and benchmark.
#pragma once

#include "SyntheticDetector.h"
#include "fit/ReferenceLibrary.h"
#include "fit/ReferenceResponses.h"
#include "measurement/Measurement.h"

namespace synthetic {

// The responses of LabReferences drawn from a fixed seed.
const ResponseSet& LabResponses();

// LabResponses as the solved references of geometry, every nuclide resolved.
GeometryResponses LabGeometry(const std::string& geometry = "1000");

// A measurement holding spectra, weightGrams of sample, started on start
// ("YYYY-MM-DDThh:mm:ss").
Measurement MeasurementOf(
    const SampleSpectra& spectra, double weightGrams, const std::string& start = "2026-05-01T10:00:00");

} // namespace synthetic
