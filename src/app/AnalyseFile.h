// One measurement file of a batch analysis: read in-process through the
// loading path, given its effective sample details and analysed.
#pragma once

#include "fit/MeasurementAnalysis.h"
#include "measurement/Measurement.h"
#include "sample/SampleRegister.h"
#include "sample/SampleValues.h"

#include <optional>
#include <string>

// Where a file's sample details come from besides the file itself.
struct SampleSources {
    const SampleRegister* sampleRegister = nullptr; // the work folder's register; nullptr: none
    const SampleEntry* sheet = nullptr; // the sample sheet's row for the file; nullptr: none
    std::optional<SamplingDate> runSampled; // --sampled, for a file that no row dates
};

struct FileAnalysis {
    bool analysed = false;
    std::string failure; // CP932 message when not analysed
    Measurement measurement; // with the effective sample details (SampleValues)
    SampleDetails sample;
    MeasurementAnalysis analysis;
};

// Reads path (file-system bytes) and analyses it without a shift, with the
// sample details of the sheet over the register's for the file's digest
// over the file's own, and a decay correction to its sampling date (settings'
// own decay correction is not used). A file without an energy calibration is
// refused, and so is one sampled after its measurement began.
FileAnalysis AnalyseFile(
    const std::string& path, const MeasurementAnalysisSettings& settings, const SampleSources& samples);
