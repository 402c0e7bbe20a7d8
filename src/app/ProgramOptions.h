// What the command line asks for: the window (the default), the analysis of
// measurement files without a window, a file's export as N42, the help, the
// version, or nothing because the command line is wrong.
#pragma once

#include <string>
#include <vector>

enum class ProgramMode { Window, Analyse, ExportN42, Dump, Help, Version, UsageError };

// A local date and time to the minute, as "YYYY-MM-DD HH:MM".
struct SamplingDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

struct AnalyseOptions {
    std::string output; // the CSV file; empty: standard output
    std::string pdfFolder; // the folder for one report per file; empty: no reports
    bool hasSampled = false;
    SamplingDate sampled;
    int jobs = 0; // files analysed at once; 0: one per CPU
    std::string samples; // the sample sheet (SampleSheet.h); empty: none
    bool recursive = false; // a folder among the files stands for its sub-folders' files too
    std::vector<std::string> files; // files and folders, file-system bytes, in the order given
};

// --export-n42 OUT FILE: file-system bytes.
struct ExportOptions {
    std::string output;
    std::string file;
};

struct ProgramOptions {
    ProgramMode mode = ProgramMode::Window;
    AnalyseOptions analyse; // for ProgramMode::Analyse
    ExportOptions exportN42; // for ProgramMode::ExportN42
    std::string dumpFile; // for ProgramMode::Dump: file-system bytes
    std::string error; // for ProgramMode::UsageError: what is wrong, in English
};

// Reads argv[1] onwards. "--dump FILE" as the whole command line prints what
// FILE reads as. "--analyse" anywhere before "--" selects the analysis,
// "--export-n42" the export; otherwise the window, whose files and Qt
// options are read by MeasurementFilesFrom. In every mode an option of two
// dashes that it does not know is a usage error; "--help" and "--version"
// act where they stand.
ProgramOptions ParseProgramOptions(int argc, const char* const argv[]);

// "YYYY-MM-DD HH:MM" with a real calendar day; false for anything else.
bool ParseSamplingDate(const std::string& text, SamplingDate& date);

// The usage of every option, in English, ending with a line break.
const char* UsageText();

// The project's version, "0.2.1" for example.
const char* ProgramVersion();
