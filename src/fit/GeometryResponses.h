// The responses of one container from the references stored for it: each
// reference's copy is loaded from the work folder's references/, its
// activities decay-corrected to its start, and the responses solved when the
// references resolve every nuclide they hold.
#pragma once

#include "fit/ReferenceDefFile.h"
#include "fit/ReferenceResponses.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/Measurement.h"

#include <functional>

#include <string>
#include <vector>

// Loads a measurement file: LoadMeasurement, or a stand-in in tests.
using MeasurementLoader = std::function<LoadResult(const std::string& path)>;

struct GeometryResponses {
    std::string geometry;
    Separability separability;
    bool solved = false; // responses hold every nuclide
    ResponseSet responses;
    std::vector<std::string> problems; // references that could not be used (CP932)
};

// The geometries of entries, each once, in the order they first appear.
std::vector<std::string> ReferenceGeometries(const std::vector<ReferenceEntry>& entries);

// What the fit takes of a loaded reference; false without an energy
// calibration, a live time, a readable start, a background spectrum of as
// many channels with a time, or with a certificate date after the start.
bool ReferenceSpectraOf(
    const Measurement& measurement, const ReferenceEntry& entry, ReferenceSpectra& spectra);

// workFolder ends with a separator.
GeometryResponses LoadGeometryResponses(const std::string& workFolder,
    const std::vector<ReferenceEntry>& entries, const std::string& geometry, const MeasurementLoader& load);
