// The CSV table of a batch analysis: one row per file and line, then one row
// per file for the 134Cs (796 keV) + 137Cs sum.
#pragma once

#include "app/AnalyseFile.h"
#include "ui/CsvFile.h"

#include <string>
#include <vector>

struct AnalysedFile {
    std::string path; // file-system bytes, as given
    const FileAnalysis* result;
};

// Rows for the analysed files only, in the order given; windows are the
// windows every file was counted in. Numbers are in their shortest exact
// form, and a value that does not exist is an empty cell. A file name's
// bytes that are no UTF-8 are written as "\xNN".
CsvTable AnalyseTable(const std::vector<AnalysedFile>& files, const EnergyWindow windows[kNuclideLineCount]);
