// One measurement file of a batch analysis: its bytes, read by a worker,
// parsed through the loading path and analysed.
#pragma once

#include "fit/MeasurementAnalysis.h"
#include "measurement/Measurement.h"
#include "workers/ReadWorkerPool.h"

#include <string>

struct FileAnalysis {
    bool analysed = false;
    std::string failure; // CP932 message when not analysed
    Measurement measurement;
    MeasurementAnalysis analysis;
};

// Parses what was read of path (file-system bytes) and analyses it without
// a shift. A read that failed, and a measurement that lacks what an
// analysis needs (AnalysisRefusal.h), are refused with a message, and so is
// one measured before the sampling date.
FileAnalysis AnalyseFile(
    const std::string& path, const FileBytes& read, const MeasurementAnalysisSettings& settings);
