#include "app/ProgramOptions.h"

#include "app/CommandLine.h"
#include "fit/ScreeningVerdict.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

constexpr int kMaxJobs = 1024;

bool IsDoubleDash(const char* argument) { return std::strcmp(argument, "--") == 0; }

bool IsLongOption(const char* argument)
{
    return std::strncmp(argument, "--", 2) == 0 && argument[2] != '\0';
}

ProgramOptions UsageError(std::string error)
{
    ProgramOptions options;
    options.mode = ProgramMode::UsageError;
    options.error = std::move(error);
    return options;
}

ProgramOptions ModeOnly(ProgramMode mode)
{
    ProgramOptions options;
    options.mode = mode;
    return options;
}

constexpr const char* kReferenceModes[] = { "--add-reference", "--references", "--remove-reference" };

// How many arguments before "--" are named (value or not) as one of names.
int CountNamed(int argc, const char* const argv[], std::initializer_list<const char*> names)
{
    int count = 0;
    for (int i = 1; i < argc && !IsDoubleDash(argv[i]); ++i) {
        const std::string_view name(argv[i], std::strcspn(argv[i], "="));
        for (const char* wanted : names)
            count += name == wanted;
    }
    return count;
}

// true when option stands before "--".
bool HasOption(int argc, const char* const argv[], const char* option)
{
    for (int i = 1; i < argc && !IsDoubleDash(argv[i]); ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

bool WantsReferences(int argc, const char* const argv[])
{
    return CountNamed(argc, argv, { kReferenceModes[0], kReferenceModes[1], kReferenceModes[2] }) > 0;
}

// The window takes files and Qt's options; of two-dash options only Qt's and
// the help and version pass.
ProgramOptions ParseWindowOptions(int argc, const char* const argv[])
{
    for (int i = 1; i < argc && !IsDoubleDash(argv[i]); ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-')
            continue;
        if (std::strcmp(argument, "--help") == 0)
            return ModeOnly(ProgramMode::Help);
        if (std::strcmp(argument, "--version") == 0)
            return ModeOnly(ProgramMode::Version);
        if (IsLongOption(argument) && !IsQtOption(argument))
            return UsageError(std::string("unknown option ") + argument);
        if (QtOptionTakesValue(argument))
            ++i;
    }
    return ModeOnly(ProgramMode::Window);
}

// A whole number from low to high, all of text.
bool ParseWholeNumber(std::string_view text, int low, int high, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Sets value from "--name=value" or from the next argument; false when the
// value is missing.
bool TakeValue(int argc, const char* const argv[], int& i, std::string_view name, std::string& value)
{
    const std::string_view argument = argv[i];
    if (argument.size() > name.size() && argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= argc)
        return false;
    value = argv[++i];
    return true;
}

ProgramOptions ParseAnalyseOptions(int argc, const char* const argv[])
{
    ProgramOptions options;
    options.mode = ProgramMode::Analyse;
    AnalyseOptions& analyse = options.analyse;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const std::string_view name(argument, std::strcspn(argument, "="));
        if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
            analyse.files.emplace_back(argument);
        } else if (IsDoubleDash(argument)) {
            optionsEnded = true;
        } else if (name == "--help") {
            return ModeOnly(ProgramMode::Help);
        } else if (name == "--version") {
            return ModeOnly(ProgramMode::Version);
        } else if (name == "--analyse") {
            continue;
        } else if (std::strcmp(argument, "--recursive") == 0) {
            analyse.recursive = true;
        } else if (std::strcmp(argument, "--pdf-memo") == 0) {
            analyse.pdfMemo = true;
        } else if (name == "--output" || name == "--pdf" || name == "--pdf-combined" || name == "--sampled"
            || name == "--jobs" || name == "--samples" || name == "--screening-level") {
            std::string value;
            if (!TakeValue(argc, argv, i, name, value) || value.empty())
                return UsageError(std::string(name) + " needs a value");
            if (name == "--output") {
                analyse.output = value;
            } else if (name == "--pdf") {
                analyse.pdfFolder = value;
            } else if (name == "--pdf-combined") {
                analyse.pdfCombined = value;
            } else if (name == "--samples") {
                analyse.samples = value;
            } else if (name == "--sampled") {
                if (!ParseSamplingDate(value, analyse.sampled))
                    return UsageError(
                        "--sampled needs a date as \"YYYY-MM-DD HH:MM\", not \"" + value + "\"");
                analyse.hasSampled = true;
            } else if (name == "--screening-level") {
                if (!ParseWholeNumber(value, kScreeningLevelMin, kScreeningLevelMax, analyse.screeningLevel))
                    return UsageError("--screening-level needs a whole number of Bq/kg from "
                        + std::to_string(kScreeningLevelMin) + " to " + std::to_string(kScreeningLevelMax));
            } else if (!ParseWholeNumber(value, 1, kMaxJobs, analyse.jobs)) {
                return UsageError("--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs));
            }
        } else {
            return UsageError(std::string("unknown option ") + argument);
        }
    }
    if (analyse.files.empty())
        return UsageError("--analyse needs at least one file");
    if (analyse.pdfMemo && analyse.pdfFolder.empty() && analyse.pdfCombined.empty())
        return UsageError("--pdf-memo needs --pdf or --pdf-combined");
    return options;
}

// --add-reference FILE --activity LIST --certified DATE, --references or
// --remove-reference NAME, each option at most once and nothing else.
ProgramOptions ParseReferenceOptions(int argc, const char* const argv[])
{
    if (CountNamed(argc, argv, { kReferenceModes[0], kReferenceModes[1], kReferenceModes[2] }) > 1)
        return UsageError("only one of --add-reference, --references and --remove-reference at a time");
    ProgramOptions options;
    ReferenceOptions& reference = options.reference;
    bool hasActivity = false, hasCertified = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const std::string_view name(argument, std::strcspn(argument, "="));
        if (name == "--help")
            return ModeOnly(ProgramMode::Help);
        if (name == "--version")
            return ModeOnly(ProgramMode::Version);
        if (name == "--references" && std::strchr(argument, '=') == nullptr) {
            options.mode = ProgramMode::ListReferences;
            continue;
        }
        std::string value;
        std::string* target = name == "--add-reference" ? &reference.file
            : name == "--remove-reference"              ? &reference.name
            : name == "--activity"                      ? &reference.activities
            : name == "--certified"                     ? &reference.certified
                                                        : nullptr;
        if (target == nullptr)
            return UsageError(std::string("unexpected argument ") + argument);
        if (!target->empty() || (target == &reference.activities && hasActivity)
            || (target == &reference.certified && hasCertified))
            return UsageError(std::string(name) + " given twice");
        if (!TakeValue(argc, argv, i, name, value) || value.empty())
            return UsageError(std::string(name) + " needs a value");
        *target = value;
        hasActivity |= target == &reference.activities;
        hasCertified |= target == &reference.certified;
        if (name == "--add-reference")
            options.mode = ProgramMode::AddReference;
        else if (name == "--remove-reference")
            options.mode = ProgramMode::RemoveReference;
    }
    const bool adding = options.mode == ProgramMode::AddReference;
    if (adding && (!hasActivity || !hasCertified))
        return UsageError("--add-reference needs --activity and --certified");
    if (!adding && (hasActivity || hasCertified))
        return UsageError("--activity and --certified go with --add-reference only");
    SamplingDate date;
    if (adding && !ParseSamplingDate(reference.certified, date))
        return UsageError(
            "--certified needs a date as \"YYYY-MM-DD HH:MM\", not \"" + reference.certified + "\"");
    return options;
}

// --export-n42 OUT FILE: the output, then exactly one file.
ProgramOptions ParseExportOptions(int argc, const char* const argv[])
{
    ProgramOptions options;
    options.mode = ProgramMode::ExportN42;
    std::vector<std::string> files;
    bool optionsEnded = false;
    bool haveOutput = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
            files.emplace_back(argument);
        } else if (IsDoubleDash(argument)) {
            optionsEnded = true;
        } else if (std::strcmp(argument, "--help") == 0) {
            return ModeOnly(ProgramMode::Help);
        } else if (std::strcmp(argument, "--version") == 0) {
            return ModeOnly(ProgramMode::Version);
        } else if (std::strcmp(argument, "--export-n42") == 0 && !haveOutput) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return UsageError("--export-n42 needs an output file");
            options.exportN42.output = argv[++i];
            haveOutput = true;
        } else {
            return UsageError(std::string("unknown option ") + argument);
        }
    }
    if (files.size() != 1)
        return UsageError("--export-n42 needs exactly one measurement file");
    options.exportN42.file = files.front();
    return options;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Exactly digits decimal digits at text[position].
bool Digits(std::string_view text, size_t position, size_t digits, int& value)
{
    value = 0;
    for (size_t i = position; i < position + digits; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

ProgramOptions ParseProgramOptions(int argc, const char* const argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--dump") == 0) {
        if (argc != 3)
            return UsageError("--dump takes exactly one file");
        ProgramOptions options = ModeOnly(ProgramMode::Dump);
        options.dumpFile = argv[2];
        return options;
    }
    if (WantsReferences(argc, argv)) {
        if (HasOption(argc, argv, "--analyse") || HasOption(argc, argv, "--export-n42"))
            return UsageError("--add-reference, --references and --remove-reference go alone");
        return ParseReferenceOptions(argc, argv);
    }
    if (HasOption(argc, argv, "--analyse"))
        return ParseAnalyseOptions(argc, argv);
    if (HasOption(argc, argv, "--export-n42"))
        return ParseExportOptions(argc, argv);
    return ParseWindowOptions(argc, argv);
}

bool ParseSamplingDate(const std::string& text, SamplingDate& date)
{
    // "YYYY-MM-DD HH:MM": 16 characters, separators at fixed places.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return false;
    SamplingDate read;
    if (!Digits(text, 0, 4, read.year) || !Digits(text, 5, 2, read.month) || !Digits(text, 8, 2, read.day)
        || !Digits(text, 11, 2, read.hour) || !Digits(text, 14, 2, read.minute))
        return false;
    if (read.year < 1 || read.month < 1 || read.month > 12 || read.day < 1
        || read.day > DaysInMonth(read.year, read.month) || read.hour > 23 || read.minute > 59)
        return false;
    date = read;
    return true;
}

const char* UsageText()
{
    return "Usage: Vellumir [FILE1.ats [FILE2.ats]]\n"
           "       Vellumir --analyse [--output FILE.csv] [--pdf FOLDER] [--pdf-combined FILE.pdf]\n"
           "                          [--pdf-memo] [--sampled \"YYYY-MM-DD HH:MM\"]\n"
           "                          [--jobs N] [--samples SHEET.csv] [--recursive]\n"
           "                          [--screening-level N] FILE|FOLDER...\n"
           "       Vellumir --export-n42 OUT.n42 FILE\n"
           "       Vellumir --add-reference FILE --activity NUCLIDE=BQ:U[,...]\n"
           "                --certified \"YYYY-MM-DD HH:MM\"\n"
           "       Vellumir --references | --remove-reference NAME\n"
           "       Vellumir --dump FILE\n"
           "       Vellumir --help | --version\n"
           "\n"
           "Without --analyse, Vellumir opens its window and loads the first file into\n"
           "slot 1 and the second into slot 2. Qt's own options (-style, -reverse, ...)\n"
           "are ignored.\n"
           "\n"
           "Options:\n"
           "  --analyse        analyse every FILE without a window: peak counts over the\n"
           "                   local continuum and activities in Bq/kg, as CSV on standard\n"
           "                   output (UTF-8, LF), one row per file and line, then one\n"
           "                   row per file with the 134Cs+137Cs sum; each file with its\n"
           "                   sample details (the sheet's, else SampleRegister.csv's in\n"
           "                   the work folder, else the file's own)\n"
           "  --output FILE    write the CSV to FILE instead, UTF-8 with a byte-order mark\n"
           "                   and CRLF line ends, replaced only once complete\n"
           "  --pdf FOLDER     also write a one-page report per file for the customer,\n"
           "                   FOLDER/NAME.pdf, numbered from ReportCounter.txt with the\n"
           "                   lab's texts from ReportTemplate.txt in the work folder\n"
           "  --pdf-combined FILE\n"
           "                   also write every file's report into one PDF, FILE, after a\n"
           "                   summary table; replaced only once complete\n"
           "  --pdf-memo       add to each report its analysis memo page (the operator's\n"
           "                   notes and the method's table)\n"
           "  --sampled DATE   correct activities for decay to the sampling date\n"
           "                   \"YYYY-MM-DD HH:MM\" (local time) of every file whose sample\n"
           "                   details give none\n"
           "  --jobs N         analyse N files at once (default: the number of CPUs)\n"
           "  --samples SHEET  sample details per file from the CSV file SHEET (UTF-8 or\n"
           "                   CP932) with the columns file (each file as the table's file\n"
           "                   column names it) and any of sample_id,name,geometry,\n"
           "                   weight_g,sampled,customer,remark; they win over the sample\n"
           "                   register's and the file's own values\n"
           "  --recursive      a FOLDER stands for its sub-folders' files too\n"
           "  --screening-level N\n"
           "                   the caesium sum's screening level in Bq/kg, 50 to 100, for\n"
           "                   this run (default: screening_level in ATSAnalysisDef.txt,\n"
           "                   else 50)\n"
           "  --add-reference FILE\n"
           "                   store FILE, with its background spectrum, as a reference\n"
           "                   measurement of its GEOMETRY: a copy in the work folder's\n"
           "                   references/ and a line in ATSReferenceDef.txt, printed\n"
           "  --activity LIST  the source's nuclides, NUCLIDE=ACTIVITY_BQ:RELATIVE_U\n"
           "                   separated by commas; nuclides 131I, 134Cs, 137Cs, 40K,\n"
           "                   226Ra and 232Th (the last two: chains in equilibrium)\n"
           "  --certified DATE the certificate's date \"YYYY-MM-DD HH:MM\" (local time)\n"
           "  --references     list the stored references, then per GEOMETRY the\n"
           "                   nuclides they resolve and those they cannot separate\n"
           "  --remove-reference NAME\n"
           "                   remove the reference stored as NAME\n"
           "  --export-n42 OUT write FILE (any supported kind) as ANSI N42.42-2011 to OUT,\n"
           "                   replaced only once complete\n"
           "  --dump FILE      print what FILE reads as: key=value lines, then\n"
           "                   channel,energy_keV,counts rows (and the background's)\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               every later argument is a file or a folder\n"
           "\n"
           "A FOLDER stands for its measurement files (.ats .spe .n42 .xml .cnf .tka) in\n"
           "natural order (sample2 before sample10).\n"
           "\n"
           "Windows come from ATSWindowDef.txt and efficiencies from ATSEfficiencyDef.txt\n"
           "in the work folder. A reference is refused (exit status 1, nothing written)\n"
           "when its file does not load or has no background spectrum, a nuclide is\n"
           "unknown, an activity is not above 0, a relative uncertainty lies outside\n"
           "[0, 1) or the certificate date is after the file's DATE. Exit status: 0\n"
           "when every file was analysed or the reference command done, 1 when any\n"
           "could not be, 2 on a usage error.\n"
           "\n"
           "The table's note column names, separated by ';', why a cell or the verdict\n"
           "is missing: no_background, no_weight, no_reference, no_efficiency,\n"
           "window_changed, no_date, poor_fit, gain, cs134_interference,\n"
           "cs137_interference, unfamiliar_variant.\n";
}

const char* ProgramVersion() { return VELLUMIR_VERSION; }
