// The files a batch analyses: each argument that names a folder stands for
// the measurement files in it (and, with recursive, in its sub-folders), in
// the order a file manager lists them; every other argument is a file. The
// file system is asked through read workers only, so that a stalled mount
// costs its own arguments the time limit and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ReadWorkerPool;

struct AnalyseInputs {
    std::vector<std::string> files; // file-system bytes
    // "FOLDER: why" (UTF-8, in the messages' language, with the system's
    // reason) for a folder that could not be listed (its other files are
    // still taken) or that held no measurement file.
    std::vector<std::string> problems;
    // Indices into files of the arguments that the file system did not
    // tell in time whether they were folders: taken as files that timed out.
    std::vector<std::size_t> timedOut;
};

// A name with one of the extensions of measurement files, in any case:
// .ats .spe .n42 .xml .cnf .tka; the files a folder stands for here and
// when the window steps through a folder. Files named .csv or .txt are
// taken only when named themselves: in a folder they are as likely a
// batch's own table, a sample sheet or a note.
bool IsMeasurementFileName(const std::string& name);

// Within a folder, names in natural order (NaturalOrder.h), a sub-folder's
// files at its name's place; hidden names (".x") are left out and links to
// folders are not followed. The arguments are looked at side by side, on as
// many threads as readers has workers.
AnalyseInputs ExpandAnalyseInputs(
    const std::vector<std::string>& arguments, bool recursive, ReadWorkerPool& readers);
