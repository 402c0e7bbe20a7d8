// A batch's sample sheet (--samples SHEET.csv): the sample details of each
// file as it is named on the command line. CSV in UTF-8 (a byte-order mark
// is allowed; bytes that are no UTF-8 are read as CP932, as spreadsheet
// programs on Japanese systems save) whose header names "file" and any of
//   sample_id,name,geometry,weight_g,sampled,customer,remark
// in any order; an empty cell keeps the register's or the file's value.
#pragma once

#include "sample/SampleEntry.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SampleSheet {
    std::vector<std::pair<std::string, SampleEntry>> rows; // file, details

    // The row naming file exactly; nullptr when there is none.
    const SampleEntry* Find(const std::string& file) const;
};

// false with "line N: why" (in English) for an unknown or repeated column,
// no "file" column, a row of another width, an empty file cell, a bad
// weight or date, or a file named twice.
bool ParseSampleSheet(std::string_view bytes, SampleSheet& sheet, std::string& error);

// Reads and parses the sheet at path; a file that cannot be read is an
// error too.
bool ReadSampleSheet(const std::string& path, SampleSheet& sheet, std::string& error);
