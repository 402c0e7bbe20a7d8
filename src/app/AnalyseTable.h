// The CSV table of a batch analysis: per file, the rows of its analysis
// (one per resolved nuclide for the whole-spectrum fit, one per line for
// the window method), then the caesium sum's row with the screening verdict.
#pragma once

#include "app/AnalyseFile.h"
#include "ui/CsvFile.h"

#include <string>
#include <vector>

struct AnalysedFile {
    std::string path; // file-system bytes, as given
    const FileAnalysis* result;
};

// Rows for the analysed files only, in the order given. Numbers are in
// their shortest exact form, and a value that does not exist is an empty
// cell. A file name's bytes that are no UTF-8 are written as "\xNN".
CsvTable AnalyseTable(const std::vector<AnalysedFile>& files);
