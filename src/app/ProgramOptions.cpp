/*
 * Turns the argument vector into one ProgramOptions value whose mode says what the program is to
 * do. ParseProgramOptions picks a parser by the mode options it finds, and that parser walks the
 * arguments and returns at the first mistake. A mistake travels in the same kind of value, as mode
 * UsageError with an untranslated template and the parts to put into it, and is translated only
 * when UsageErrorText is called. The help text is likewise translated and joined only on request.
 */
#include "app/ProgramOptions.h"

#include "app/BatchMessages.h"
#include "app/CommandLine.h"
#include "fit/ScreeningVerdict.h"
#include "measurement/TextEncoding.h"
#include "translation/TextLookup.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

// The largest --jobs value the command line accepts; JobThreads has a limit of its own per CPU.
constexpr int kMaxJobs = 1024;

// The translation context for every lookup here. It has to equal the first argument of the
// QT_TRANSLATE_NOOP marks, or the texts are looked up under a context they were not collected in.
constexpr char kContext[] = "ProgramOptions";

// What can be wrong with a command line; %1, %2: options and values as given.
constexpr char kUnknownOption[] = QT_TRANSLATE_NOOP("ProgramOptions", "%1 というオプションはありません");
constexpr char kNeedsValue[] = QT_TRANSLATE_NOOP("ProgramOptions", "%1 には値が必要です");
// Callers pass the option first and the value as given second.
constexpr char kNeedsDate[] = QT_TRANSLATE_NOOP(
    "ProgramOptions", "%1 には「%2」ではなく「YYYY-MM-DD HH:MM」の形の日時を指定してください");
// The bounds are filled in from kScreeningLevelMin and kScreeningLevelMax, whereas the help text
// spells its range out and has to be kept in step by hand.
constexpr char kScreeningLevelRange[] = QT_TRANSLATE_NOOP(
    "ProgramOptions", "--screening-level には%1から%2までの整数（Bq/kg）を指定してください");
constexpr char kJobsRange[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--jobs には1から%1までの整数を指定してください");
constexpr char kAnalyseNeedsFiles[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--analyse には一つ以上のファイルかフォルダが必要です");
constexpr char kMemoNeedsReports[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--pdf-memo は --pdf か --pdf-combined と一緒に指定してください");
constexpr char kOneReferenceCommand[] = QT_TRANSLATE_NOOP(
    "ProgramOptions", "--add-reference、--references、--remove-reference は一度に一つだけ指定できます");
constexpr char kUnexpectedArgument[] = QT_TRANSLATE_NOOP("ProgramOptions", "余分な引数 %1 があります");
constexpr char kGivenTwice[] = QT_TRANSLATE_NOOP("ProgramOptions", "%1 が二度指定されています");
constexpr char kAddNeedsActivityAndDate[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--add-reference には --activity と --certified が必要です");
constexpr char kActivityAndDateNeedAdd[] = QT_TRANSLATE_NOOP(
    "ProgramOptions", "--activity と --certified は --add-reference と一緒にだけ指定できます");
constexpr char kExportNeedsOutput[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--export-n42 には出力ファイルが必要です");
constexpr char kExportNeedsOneFile[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--export-n42 には測定ファイルをちょうど一つ指定してください");
constexpr char kDumpNeedsOneFile[]
    = QT_TRANSLATE_NOOP("ProgramOptions", "--dump にはファイルをちょうど一つ指定してください");
constexpr char kReferencesGoAlone[] = QT_TRANSLATE_NOOP("ProgramOptions",
    "--add-reference、--references、--remove-reference は --analyse や --export-n42 "
    "と一緒には指定できません");

bool IsDoubleDash(const char* argument) { return std::strcmp(argument, "--") == 0; }

// A bare "--" ends the options and is not one itself, hence the test for a third character.
bool IsLongOption(const char* argument)
{
    return std::strncmp(argument, "--", 2) == 0 && argument[2] != '\0';
}

// --help in parts, each translated on its own: the usage, the window, then
// one part per option (starting with the option as the command line takes
// it), then the notes.
constexpr const char* kUsageParts[] = {
    QT_TRANSLATE_NOOP("ProgramOptions",
        "使い方: Vellumir [FILE1.ats [FILE2.ats]]\n"
        "        Vellumir --analyse [--output FILE.csv] [--pdf FOLDER] [--pdf-combined FILE.pdf]\n"
        "                           [--pdf-memo] [--sampled \"YYYY-MM-DD HH:MM\"]\n"
        "                           [--jobs N] [--samples SHEET.csv] [--recursive]\n"
        "                           [--screening-level N] FILE|FOLDER...\n"
        "        Vellumir --export-n42 OUT.n42 FILE\n"
        "        Vellumir --add-reference FILE --activity NUCLIDE=BQ:U[,...]\n"
        "                 --certified \"YYYY-MM-DD HH:MM\"\n"
        "        Vellumir --references | --remove-reference NAME\n"
        "        Vellumir --dump FILE\n"
        "        Vellumir --help | --version\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "\n"
        "--analyse などのオプションがなければ、Vellumir はウィンドウを開き、最初の\n"
        "ファイルを「その1」に、次のファイルを「その2」に読み込みます。Qt 自身の\n"
        "オプション（-style、-reverse など）は無視します。\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "\n"
        "オプション:\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --analyse        ウィンドウを開かずに各 FILE を解析します。局所的な連続部\n"
        "                   の上のピーク計数と放射能濃度（Bq/kg）を CSV（UTF-8、改行\n"
        "                   LF）で標準出力に書きます。ファイルと線ごとに一行、続いて\n"
        "                   ファイルごとに 134Cs+137Cs の合計の一行です。各ファイルの\n"
        "                   試料情報は試料シートのもの、なければ作業フォルダの\n"
        "                   SampleRegister.csv のもの、なければファイル自身のものです\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --output FILE    CSV をかわりに FILE に、バイトオーダーマーク付きの UTF-8\n"
        "                   （改行 CRLF）で書きます。完成してから置き換えます\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --pdf FOLDER     ファイルごとに顧客向けの一ページの報告書 FOLDER/NAME.pdf\n"
        "                   も書きます。番号は作業フォルダの ReportCounter.txt から、\n"
        "                   試験所の記載は ReportTemplate.txt から取ります\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --pdf-combined FILE\n"
        "                   全ファイルの報告書を、一覧表に続けて一つの PDF、FILE にも\n"
        "                   書きます。完成してから置き換えます\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --pdf-memo       各報告書に解析メモのページ（担当者向けの注記と手法の表）\n"
        "                   を加えます\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --sampled DATE   試料情報に採取日時のないファイルの放射能を、採取日時\n"
        "                   \"YYYY-MM-DD HH:MM\"（地方時）に減衰補正します\n"),
    QT_TRANSLATE_NOOP(
        "ProgramOptions", "  --jobs N         N 個のファイルを同時に解析します（既定: CPU の数）\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --samples SHEET  ファイルごとの試料情報を CSV ファイル SHEET（UTF-8 か\n"
        "                   CP932）から読みます。列は file（各ファイルを表の file 列\n"
        "                   と同じ名前で指す）と、sample_id,name,geometry,weight_g,\n"
        "                   sampled,customer,remark のうちの任意のものです。試料登録簿\n"
        "                   とファイル自身の値より優先します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions", "  --recursive      FOLDER はそのサブフォルダのファイルも表します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --screening-level N\n"
        "                   この実行でのセシウム合計のスクリーニングレベル（Bq/kg、50\n"
        "                   から 100）。既定は ATSAnalysisDef.txt の screening_level、\n"
        "                   なければ 50 です\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --add-reference FILE\n"
        "                   FILE を、そのバックグラウンドスペクトルとともに、その\n"
        "                   GEOMETRY の参照測定として保存します。作業フォルダの\n"
        "                   references/ にコピーを置き、ATSReferenceDef.txt に一行を\n"
        "                   加えて、その行を表示します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --activity LIST  線源の核種。NUCLIDE=ACTIVITY_BQ:RELATIVE_U をコンマで区切\n"
        "                   って並べます。核種は 131I, 134Cs, 137Cs, 40K, 226Ra,\n"
        "                   232Th（最後の二つは放射平衡にある壊変系列）です\n"),
    QT_TRANSLATE_NOOP(
        "ProgramOptions", "  --certified DATE 校正証明書の日時 \"YYYY-MM-DD HH:MM\"（地方時）\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --references     保存された参照測定を表示し、続けて GEOMETRY ごとに、それ\n"
        "                   らで分離できる核種とできない核種を表示します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --remove-reference NAME\n"
        "                   NAME として保存された参照測定を削除します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --export-n42 OUT FILE（読める種類ならどれでも）を ANSI N42.42-2011 として\n"
        "                   OUT に書きます。完成してから置き換えます\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "  --dump FILE      FILE の読み取り結果を表示します。key=value の行、続いて\n"
        "                   channel,energy_keV,counts の行（バックグラウンドのものも）\n"),
    QT_TRANSLATE_NOOP("ProgramOptions", "  --help           この使い方を表示して終了します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions", "  --version        版を表示して終了します\n"),
    QT_TRANSLATE_NOOP("ProgramOptions", "  --               以後の引数はすべてファイルかフォルダです\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "\n"
        "FOLDER はその中の測定ファイル（.ats .spe .n42 .xml .cnf .tka）を自然順\n"
        "（sample2 が sample10 より前）で表します。\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "\n"
        "ウィンドウは作業フォルダの ATSWindowDef.txt から、効率は ATSEfficiencyDef.txt\n"
        "から読みます。参照測定は、そのファイルを読めないかバックグラウンドスペクトル\n"
        "がないとき、知らない核種、0 以下の放射能、[0, 1) の外の相対不確かさ、ファイル\n"
        "の DATE より後の校正日時のときに拒みます（終了ステータス 1、何も書きません）。\n"
        "終了ステータスは、すべてのファイルを解析したとき、または参照測定のコマンドを\n"
        "終えたとき 0、できなかったものがあるとき 1、使い方の誤りのとき 2 です。\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "\n"
        "表の note 列は、セルや判定がない理由を ';' で区切って挙げます: no_background,\n"
        "no_weight, no_reference, no_efficiency, window_changed, no_date, poor_fit,\n"
        "gain, cs134_interference, cs137_interference, unfamiliar_variant。\n"),
    QT_TRANSLATE_NOOP("ProgramOptions",
        "\n"
        "メッセージとこの使い方は、LC_ALL、LC_MESSAGES、LANG のうち最初に設定されて\n"
        "いるものが英語のロケール（en_US.UTF-8 など）なら英語、そうでなければ日本語\n"
        "です。\n"),
};

// Parsers return this in place of what they had gathered, so no half-filled options leave together
// with an error. The text is kept as a pointer, so it must outlive the result, as the constants
// above do.
ProgramOptions UsageError(const char* text, std::vector<std::string> parts = {})
{
    ProgramOptions options;
    options.mode = ProgramMode::UsageError;
    options.error = { text, std::move(parts) };
    return options;
}

// Everything but the mode keeps its default, so a --help met after other options drops what those
// had set.
ProgramOptions ModeOnly(ProgramMode mode)
{
    ProgramOptions options;
    options.mode = mode;
    return options;
}

// The options that select a reference command. Both the choice of parser and the check for a
// single command count them.
constexpr const char* kReferenceModes[] = { "--add-reference", "--references", "--remove-reference" };

// How many arguments before "--" are named (value or not) as one of names.
int CountNamed(int argc, const char* const argv[], std::initializer_list<const char*> names)
{
    int count = 0;
    for (int i = 1; i < argc && !IsDoubleDash(argv[i]); ++i) {
        // The name ends at the first "=" or, without one, at the end, so "--add-reference=a.ats"
        // counts as "--add-reference".
        const std::string_view name(argv[i], std::strcspn(argv[i], "="));
        // Each match adds 1 and repeats add up: "--references --references" gives 2.
        for (const char* wanted : names)
            count += name == wanted;
    }
    return count;
}

// true when option stands before "--".
bool HasOption(int argc, const char* const argv[], const char* option)
{
    // The whole argument has to match here, unlike in CountNamed, so "--analyse=x" alone does not
    // select the analysis.
    for (int i = 1; i < argc && !IsDoubleDash(argv[i]); ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// True for several commands as well, so that the reference parser gets to report the conflict.
bool WantsReferences(int argc, const char* const argv[])
{
    return CountNamed(argc, argv, { kReferenceModes[0], kReferenceModes[1], kReferenceModes[2] }) > 0;
}

// The window takes files and Qt's options; of two-dash options only Qt's and
// the help and version pass.
ProgramOptions ParseWindowOptions(int argc, const char* const argv[])
{
    // File names are passed over, since this parser decides only the mode; MeasurementFilesFrom
    // gathers the files from the same arguments.
    for (int i = 1; i < argc && !IsDoubleDash(argv[i]); ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-')
            continue;
        // Help and version come ahead of the unknown-option test, which lets only Qt's own
        // two-dash options through.
        if (std::strcmp(argument, "--help") == 0)
            return ModeOnly(ProgramMode::Help);
        if (std::strcmp(argument, "--version") == 0)
            return ModeOnly(ProgramMode::Version);
        // An argument with a single dash is not checked against Qt's list and passes even when Qt
        // does not know it.
        if (IsLongOption(argument) && !IsQtOption(argument))
            return UsageError(kUnknownOption, { argument });
        // Steps over the value, so that in "-style fusion" the word fusion is not examined, and a
        // value that begins with "--" is not mistaken for an option.
        if (QtOptionTakesValue(argument))
            ++i;
    }
    return ModeOnly(ProgramMode::Window);
}

// A whole number from low to high, all of text.
bool ParseWholeNumber(std::string_view text, int low, int high, int& value)
{
    // from_chars takes no leading blank or plus sign and reports overflow as an error. It stops at
    // the first character that does not fit, so for "8x" the end test fails. A number out of range
    // has already been stored in value when false is returned, so callers must use value only
    // after true.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Sets value from "--name=value" or from the next argument; false when the
// value is missing.
bool TakeValue(int argc, const char* const argv[], int& i, std::string_view name, std::string& value)
{
    // name has to be the part of argv[i] before any "=", as the callers cut it. For "--jobs=4" it
    // is 6 long, position 6 holds the "=" and the value is "4". "--jobs=" succeeds with an empty
    // value, which the callers refuse themselves.
    const std::string_view argument = argv[i];
    if (argument.size() > name.size() && argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    if (i + 1 >= argc)
        return false;
    // Moves the caller's index onto the value, so that its loop goes on behind it. The value is
    // taken whatever it looks like, a leading "-" included.
    value = argv[++i];
    return true;
}

// Files and options may come in any order. What depends on the whole line, at least one file and a
// report for the memo to go into, is therefore checked only after the loop. An option with a value
// that is given twice keeps the later value, unlike in the reference commands.
ProgramOptions ParseAnalyseOptions(int argc, const char* const argv[])
{
    ProgramOptions options;
    options.mode = ProgramMode::Analyse;
    AnalyseOptions& analyse = options.analyse;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        const std::string_view name(argument, std::strcspn(argument, "="));
        // This test has to stay first: after "--" a name such as "-x.ats" is a file and must not
        // reach the option branches. A lone "-" is kept as a file name too.
        if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
            analyse.files.emplace_back(argument);
        } else if (IsDoubleDash(argument)) {
            optionsEnded = true;
        } else if (name == "--help") {
            return ModeOnly(ProgramMode::Help);
        } else if (name == "--version") {
            return ModeOnly(ProgramMode::Version);
        } else if (name == "--analyse") {
            // ParseProgramOptions has already acted on it, so it is passed over wherever and
            // however often it stands.
            continue;
        } else if (std::strcmp(argument, "--recursive") == 0) {
            // The switches are compared whole because they take no value: "--recursive=1" falls
            // through to the unknown-option error.
            analyse.recursive = true;
        } else if (std::strcmp(argument, "--pdf-memo") == 0) {
            analyse.pdfMemo = true;
        } else if (name == "--output" || name == "--pdf" || name == "--pdf-combined" || name == "--sampled"
            || name == "--jobs" || name == "--samples" || name == "--screening-level") {
            std::string value;
            // An empty value is refused like a missing one, because an empty string stands for an
            // option not given, as in the --pdf-memo check below.
            if (!TakeValue(argc, argv, i, name, value) || value.empty())
                return UsageError(kNeedsValue, { std::string(name) });
            // The last branch of this chain handles --jobs without naming it. A new option with a
            // value needs a branch of its own ahead of that one, or its value would be read as a
            // number of jobs.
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
                    return UsageError(kNeedsDate, { "--sampled", value });
                // Tells a date that was given from the default one; it is set only after the date
                // has been parsed.
                analyse.hasSampled = true;
            } else if (name == "--screening-level") {
                if (!ParseWholeNumber(value, kScreeningLevelMin, kScreeningLevelMax, analyse.screeningLevel))
                    return UsageError(kScreeningLevelRange,
                        { std::to_string(kScreeningLevelMin), std::to_string(kScreeningLevelMax) });
            } else if (!ParseWholeNumber(value, 1, kMaxJobs, analyse.jobs)) {
                return UsageError(kJobsRange, { std::to_string(kMaxJobs) });
            }
        } else {
            return UsageError(kUnknownOption, { argument });
        }
    }
    if (analyse.files.empty())
        return UsageError(kAnalyseNeedsFiles);
    if (analyse.pdfMemo && analyse.pdfFolder.empty() && analyse.pdfCombined.empty())
        return UsageError(kMemoNeedsReports);
    return options;
}

// --add-reference FILE --activity LIST --certified DATE, --references or
// --remove-reference NAME, each option at most once and nothing else.
ProgramOptions ParseReferenceOptions(int argc, const char* const argv[])
{
    // Counted before the loop, which keeps a single mode and would let the last command win:
    // "--references --remove-reference A" would simply remove. The same command given twice is
    // refused here as well.
    if (CountNamed(argc, argv, { kReferenceModes[0], kReferenceModes[1], kReferenceModes[2] }) > 1)
        return UsageError(kOneReferenceCommand);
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
        // --references takes no value, so with an "=" it goes on to the unexpected-argument error.
        if (name == "--references" && std::strchr(argument, '=') == nullptr) {
            options.mode = ProgramMode::ListReferences;
            continue;
        }
        std::string value;
        // Each remaining option fills one string. Choosing its address first lets the checks for
        // repeats and missing values be written once for all four.
        std::string* target = name == "--add-reference" ? &reference.file
            : name == "--remove-reference"              ? &reference.name
            : name == "--activity"                      ? &reference.activities
            : name == "--certified"                     ? &reference.certified
                                                        : nullptr;
        // File names standing alone and "--" end here too, since a reference command consists only
        // of options and their values.
        if (target == nullptr)
            return UsageError(kUnexpectedArgument, { argument });
        // A filled string shows that the option was given before. This works because an empty
        // value is refused below and never stored.
        if (!target->empty() || (target == &reference.activities && hasActivity)
            || (target == &reference.certified && hasCertified))
            return UsageError(kGivenTwice, { std::string(name) });
        if (!TakeValue(argc, argv, i, name, value) || value.empty())
            return UsageError(kNeedsValue, { std::string(name) });
        *target = value;
        hasActivity |= target == &reference.activities;
        hasCertified |= target == &reference.certified;
        if (name == "--add-reference")
            options.mode = ProgramMode::AddReference;
        else if (name == "--remove-reference")
            options.mode = ProgramMode::RemoveReference;
    }
    // The activity and the date belong to adding alone. They are checked after the loop because
    // they may stand before --add-reference.
    const bool adding = options.mode == ProgramMode::AddReference;
    if (adding && (!hasActivity || !hasCertified))
        return UsageError(kAddNeedsActivityAndDate);
    if (!adding && (hasActivity || hasCertified))
        return UsageError(kActivityAndDateNeedAdd);
    // Parsed only to refuse a bad date as a usage error; the result is dropped, and
    // reference.certified keeps the text as typed.
    SamplingDate date;
    if (adding && !ParseSamplingDate(reference.certified, date))
        return UsageError(kNeedsDate, { "--certified", reference.certified });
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
        // As in the analysis parser, this comes first so that names behind "--" are never read as
        // options.
        if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
            files.emplace_back(argument);
        } else if (IsDoubleDash(argument)) {
            optionsEnded = true;
        } else if (std::strcmp(argument, "--help") == 0) {
            return ModeOnly(ProgramMode::Help);
        } else if (std::strcmp(argument, "--version") == 0) {
            return ModeOnly(ProgramMode::Version);
        } else if (std::strcmp(argument, "--export-n42") == 0 && !haveOutput) {
            // The output is always the next argument, even one with a leading "-"; an empty one is
            // refused like a missing one. The measurement file may stand on either side of the
            // pair, so "a.cnf --export-n42 b.n42" reads a.cnf and writes b.n42. A second
            // --export-n42 fails the test for haveOutput and ends as an unknown option.
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return UsageError(kExportNeedsOutput);
            options.exportN42.output = argv[++i];
            haveOutput = true;
        } else {
            return UsageError(kUnknownOption, { argument });
        }
    }
    // Files before and after the option are counted together; none and several get the same
    // message.
    if (files.size() != 1)
        return UsageError(kExportNeedsOneFile);
    options.exportN42.file = files.front();
    return options;
}

// 2012 and 2000 are leap years, 1900 is not: a full century counts only when 400 divides it.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be from 1 to 12, as it indexes the table. February 2012 gives 29, February 2013 gives
// 28.
int DaysInMonth(int year, int month)
{
    static const int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Exactly digits decimal digits at text[position].
bool Digits(std::string_view text, size_t position, size_t digits, int& value)
{
    value = 0;
    // The length is tested before the character is read, so a text that is too short fails instead
    // of being read past its end. Signs and blanks are refused as well. For "07" value goes from 0
    // to 0 to 7; on failure it holds whatever was read so far.
    for (size_t i = position; i < position + digits; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

// The order of the tests settles which parser gets a line with several modes. With both --analyse
// and --export-n42 present the analysis parser takes it and refuses the other as an unknown
// option. A line without any of the modes, an empty one included, goes to the window.
ProgramOptions ParseProgramOptions(int argc, const char* const argv[])
{
    // Counts only as the very first argument and with exactly one behind it. That one is a file
    // whatever it looks like, so "--dump --help" reads a file named --help.
    if (argc >= 2 && std::strcmp(argv[1], "--dump") == 0) {
        if (argc != 3)
            return UsageError(kDumpNeedsOneFile);
        ProgramOptions options = ModeOnly(ProgramMode::Dump);
        options.dumpFile = argv[2];
        return options;
    }
    if (WantsReferences(argc, argv)) {
        // Tested before parsing, since the reference parser would merely call --analyse an
        // unexpected argument instead of naming the conflict.
        if (HasOption(argc, argv, "--analyse") || HasOption(argc, argv, "--export-n42"))
            return UsageError(kReferencesGoAlone);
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
    // Read into a copy, so that date keeps its former value when false is returned.
    SamplingDate read;
    if (!Digits(text, 0, 4, read.year) || !Digits(text, 5, 2, read.month) || !Digits(text, 8, 2, read.day)
        || !Digits(text, 11, 2, read.hour) || !Digits(text, 14, 2, read.minute))
        return false;
    // The month is checked ahead of the call to DaysInMonth, which relies on it. "2012-02-29
    // 23:59" passes, while "2013-02-29 10:00" fails on the day and "2012-03-01 24:00" on the hour.
    if (read.year < 1 || read.month < 1 || read.month > 12 || read.day < 1
        || read.day > DaysInMonth(read.year, read.month) || read.hour > 23 || read.minute > 59)
        return false;
    date = read;
    return true;
}

std::string UsageErrorText(const UsageProblem& problem)
{
    // A null text stands for no problem and gives an empty string.
    if (problem.text == nullptr)
        return {};
    // The views point into problem.parts, which lives until the call is over.
    return MessageText(
        kContext, problem.text, std::vector<std::string_view>(problem.parts.begin(), problem.parts.end()));
}

std::string UsageText()
{
    std::string text;
    // Each part is looked up and converted from CP932 to UTF-8 by itself, and the order of
    // kUsageParts is the order on the screen. The parts carry their own line ends, so nothing is
    // put between them.
    for (const char* part : kUsageParts)
        text += CP932ToUtf8(Translated(kContext, part));
    return text;
}

const char* ProgramVersion() { return VELLUMIR_VERSION; }
