// The CSV table of a batch analysis: per file, the rows of the whole-spectrum
// fit where its container has references (one per resolved nuclide), else
// the window method's rows (one per line); then the caesium sum's row with
// the screening verdict.
#pragma once

#include "app/AnalyseFile.h"
#include "fit/ReferenceLibrary.h"
#include "ui/CsvFile.h"

#include <string>
#include <vector>

struct AnalysedFile {
    std::string path; // file-system bytes, as given
    const FileAnalysis* result;
};

// What decides a file's method and verdict besides the file itself.
struct AnalyseMethods {
    const ReferenceLibrary* references; // the fit for the containers it covers
    int screeningLevel; // Bq/kg
};

// Rows for the analysed files only, in the order given; windows are the
// windows every file was counted in. Numbers are in their shortest exact
// form, and a value that does not exist is an empty cell. A file name's
// bytes that are no UTF-8 are written as "\xNN".
CsvTable AnalyseTable(const std::vector<AnalysedFile>& files, const EnergyWindow windows[kNuclideLineCount],
    const AnalyseMethods& methods);
