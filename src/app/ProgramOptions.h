// What the command line asks for: the window (the default), the analysis of
// measurement files without a window, a file's export as N42, a change to or
// the list of the lab's reference measurements, the help, the version, or
// nothing because the command line is wrong.
#pragma once

#include <string>
#include <vector>

enum class ProgramMode {
    Window,
    Analyse,
    ExportN42,
    AddReference,
    ListReferences,
    RemoveReference,
    Dump,
    Help,
    Version,
    UsageError
};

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
    std::string pdfCombined; // one PDF of every file's report after a summary table; empty: none
    bool pdfMemo = false; // each report with its analysis memo page
    bool hasSampled = false;
    SamplingDate sampled;
    int jobs = 0; // files analysed at once; 0: one per CPU
    std::string samples; // the sample sheet (SampleSheet.h); empty: none
    bool recursive = false; // a folder among the files stands for its sub-folders' files too
    int screeningLevel = 0; // Bq/kg, 50 ... 100; 0: the work folder's setting
    std::vector<std::string> files; // files and folders, file-system bytes, in the order given
};

// --export-n42 OUT FILE: file-system bytes.
struct ExportOptions {
    std::string output;
    std::string file;
};

// --add-reference FILE --activity LIST --certified DATE, or
// --remove-reference NAME.
struct ReferenceOptions {
    std::string file; // file-system bytes
    std::string activities; // "137Cs=1234.5:0.03,134Cs=321:0.05", checked when stored
    std::string certified; // "YYYY-MM-DD HH:MM"
    std::string name; // the stored copy's name, for removal
};

// What is wrong with a command line: a text of the context "ProgramOptions"
// (CP932, marked for translation) with %1, %2, ... for parts of the command
// line; worded only when shown, in the language then installed.
struct UsageProblem {
    const char* text = nullptr; // nullptr: nothing is wrong
    std::vector<std::string> parts; // file-system bytes, in order
};

struct ProgramOptions {
    ProgramMode mode = ProgramMode::Window;
    AnalyseOptions analyse; // for ProgramMode::Analyse
    ExportOptions exportN42; // for ProgramMode::ExportN42
    ReferenceOptions reference; // for ProgramMode::AddReference and RemoveReference
    std::string dumpFile; // for ProgramMode::Dump: file-system bytes
    UsageProblem error; // for ProgramMode::UsageError
};

// Reads argv[1] onwards. "--dump FILE" as the whole command line prints what
// FILE reads as. "--analyse" anywhere before "--" selects the
// analysis, "--export-n42" the export; "--add-reference", "--references" or
// "--remove-reference" the change or list of references (one of them,
// without "--analyse" or "--export-n42"); otherwise the window, whose files
// and Qt options are read by MeasurementFilesFrom. In every mode an option
// of two dashes that it does not know is a usage error; "--help" and
// "--version" act where they stand.
ProgramOptions ParseProgramOptions(int argc, const char* const argv[]);

// "YYYY-MM-DD HH:MM" with a real calendar day; false for anything else.
bool ParseSamplingDate(const std::string& text, SamplingDate& date);

// What is wrong, in the user interface's language (UTF-8).
std::string UsageErrorText(const UsageProblem& problem);

// The usage of every option in the user interface's language (UTF-8),
// ending with a line break.
std::string UsageText();

// The project's version, "0.2.1" for example.
const char* ProgramVersion();
