// The sample details that hold for one measurement: what a batch's sample
// sheet gives wins over the sample register, which wins over the file.
#pragma once

#include "measurement/Measurement.h"
#include "sample/SampleEntry.h"

#include <optional>
#include <string>

struct SampleDetails {
    std::string sampleId; // UTF-8, as are the other texts
    std::string name;
    std::string geometry;
    double weightGrams = 0; // 0: not known
    std::optional<SamplingDate> sampled;
    std::string customer;
    std::string remark;
};

// The file's own values, overlaid by the register's row and then by the
// sheet's row (nullptr: none); an unset detail of a row changes nothing.
SampleDetails EffectiveSampleDetails(
    const Measurement& measurement, const SampleEntry* registered, const SampleEntry* sheet);
