// One measurement file of a batch analysis: its bytes, read by a worker,
// parsed through the loading path, given its effective sample details and
// analysed.
#pragma once

#include "fit/MeasurementAnalysis.h"
#include "measurement/Measurement.h"
#include "sample/SampleRegister.h"
#include "sample/SampleValues.h"
#include "workers/ReadWorkerPool.h"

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

// Parses what was read of path (file-system bytes) and analyses it without
// a shift, with the sample details of the sheet over the register's for the
// bytes' digest over the file's own, and a decay correction to its sampling
// date (settings' own decay correction is not used). A read that failed, a
// measurement that lacks what an analysis needs (AnalysisRefusal.h) and one
// sampled after its measurement began are refused with a message.
FileAnalysis AnalyseFile(const std::string& path, const FileBytes& read,
    const MeasurementAnalysisSettings& settings, const SampleSources& samples);
