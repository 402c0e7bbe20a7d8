// What one measurement is analysed, shown and reported with: its effective
// sample details, the measurement carrying them in place of the file's own
// values, and the moment its activities are corrected for decay to. The
// window and the batch both take them from here.
#pragma once

#include "fit/MeasurementAnalysis.h"
#include "sample/SampleDetails.h"

#include <ctime>
#include <optional>

struct SampleValues {
    SampleDetails details;
    // The file's measurement with the details' name, remark, container and
    // weight. An .ats file's container code follows an entered container
    // that is a whole number; any other entered container has no code (-1),
    // so the efficiencies of the file's code are not used for it.
    Measurement measurement;
    std::optional<std::time_t> samplingTime; // details.sampled; none: activities at the measurement
};

// registered is the register's row for the file's digest, sheet a batch
// sheet's row for the file (each nullptr when there is none); runSampled is
// the sampling date of a measurement that neither row dates (the batch's
// --sampled).
SampleValues EffectiveSampleValues(const Measurement& measurement, const SampleEntry* registered,
    const SampleEntry* sheet, const std::optional<SamplingDate>& runSampled = std::nullopt);

// The analysis of values' measurement (AnalyseMeasurement), corrected for
// decay to values' sampling time (settings' own decay correction is not
// used).
MeasurementAnalysis AnalyseSampleValues(
    const SampleValues& values, int shift, const MeasurementAnalysisSettings& settings);
