// One measurement file of a batch analysis: read in-process through the
// loading path and analysed.
#pragma once

#include "fit/MeasurementAnalysis.h"
#include "measurement/Measurement.h"

#include <string>

struct FileAnalysis {
    bool analysed = false;
    std::string failure; // CP932 message when not analysed
    Measurement measurement;
    MeasurementAnalysis analysis;
};

// Reads path (file-system bytes) and analyses it without a shift. A file
// without an energy calibration is refused, and so is one measured before
// the sampling date.
FileAnalysis AnalyseFile(const std::string& path, const MeasurementAnalysisSettings& settings);
