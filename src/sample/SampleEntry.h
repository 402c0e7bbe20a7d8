// The sample details a person enters for one measurement: each one that is
// left empty keeps what the measurement file says.
#pragma once

#include "app/ProgramOptions.h"

#include <optional>
#include <string>
#include <vector>

struct SampleEntry {
    std::optional<std::string> sampleId; // UTF-8, as are the other texts
    std::optional<std::string> name;
    std::optional<std::string> geometry; // container
    std::optional<double> weightGrams;
    std::optional<SamplingDate> sampled; // local time
    std::optional<std::string> customer;
    std::optional<std::string> remark;

    bool Empty() const;
};

// The columns of the details in the sample register and the sample sheet,
// in this order.
inline const std::vector<std::string> kSampleColumns
    = { "sample_id", "name", "geometry", "weight_g", "sampled", "customer", "remark" };

// Sets the detail of the named column from a cell; an empty cell leaves it
// unset. false with the reason (in English) for an unknown column, a weight
// that is no positive number (full-width digits are read) or a date that is
// not "YYYY-MM-DD HH:MM".
bool SetSampleCell(
    SampleEntry& entry, const std::string& column, const std::string& cell, std::string& reason);

// The cells of kSampleColumns for entry; empty where a detail is unset.
std::vector<std::string> SampleCells(const SampleEntry& entry);

// "YYYY-MM-DD HH:MM".
std::string SamplingDateText(const SamplingDate& date);
