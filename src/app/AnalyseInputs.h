// The files a batch analyses: each argument that names a folder stands for
// the measurement files in it (and, with recursive, in its sub-folders), in
// the order a file manager lists them; every other argument is a file.
#pragma once

#include <string>
#include <vector>

struct AnalyseInputs {
    std::vector<std::string> files; // file-system bytes
    // "FOLDER: why" (UTF-8, in the messages' language, with the system's
    // reason) for a folder that could not be read or held no measurement
    // file.
    std::vector<std::string> problems;
};

// A name with one of the extensions of measurement files, in any case:
// .ats .spe .n42 .xml .cnf .tka. Files named .csv or .txt are taken only
// when named themselves: in a folder they are as likely a batch's own table,
// a sample sheet or a note.
bool IsMeasurementFileName(const std::string& name);

// Within a folder, names in natural order (NaturalOrder.h), a sub-folder's
// files at its name's place; hidden names (".x") are left out and links to
// folders are not followed.
AnalyseInputs ExpandAnalyseInputs(const std::vector<std::string>& arguments, bool recursive);
