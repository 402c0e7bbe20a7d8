/*
 * Checks how command-line arguments become a ProgramOptions: which mode is chosen, which values
 * are stored, and when a usage error results. The tests go through Parse, which builds an
 * argv-style array, runs ParseProgramOptions and hands back the options. Mode selection is driven
 * by a table of argument lists, and separate tests then look at the stored values.
 * ParseSamplingDate gets its own table of valid and invalid texts, called directly. The tests
 * share no state, so they can run in any order.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the array main would receive: a program name in front and a null pointer behind. The
// vector is taken by value, so the insertions leave the caller's list, such as the test parameter,
// unchanged.
ProgramOptions Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "Vellumir");
    arguments.push_back(nullptr);
    // The terminating null is not counted. For { "--analyse", "a.ats" } the vector holds four
    // entries and the count passed is 3.
    return ParseProgramOptions(static_cast<int>(arguments.size()) - 1, arguments.data());
}

// One row of the mode table. The name becomes part of the test's name, so it must be unique among
// the rows and hold only letters, digits and underscores, or GoogleTest rejects it.
struct ModeCase {
    const char* name;
    std::vector<const char*> arguments;
    ProgramMode mode;
};

class ProgramModeTest : public ::testing::TestWithParam<ModeCase> { };

TEST_P(ProgramModeTest, SelectsMode)
{
    const ProgramOptions options = Parse(GetParam().arguments);
    EXPECT_EQ(GetParam().mode, options.mode) << UsageErrorText(options.error);
    // Ties the error text to the mode in both directions: a usage error must carry a text, and a
    // successful parse must not leave one set.
    EXPECT_EQ(options.mode == ProgramMode::UsageError, options.error.text != nullptr);
}

// Rows often come in pairs that differ in one point. "--frobnicate" is refused but
// "--frobnicate.ats" after "--" is a file; "-x" is skipped for the window but refused with
// --analyse. An error met before --help wins, as with --bogus, while --help after "--export-n42
// o.n42" still gives Help although the input file is missing. Numeric limits are probed just
// outside the range: 0 and 1025 for --jobs, 49 and 101 for --screening-level.
INSTANTIATE_TEST_SUITE_P(Arguments, ProgramModeTest,
    ::testing::Values(ModeCase { "NothingOpensTheWindow", {}, ProgramMode::Window },
        ModeCase { "FilesAndQtOptionsOpenTheWindow",
            { "-style", "fusion", "--reverse", "--platform=xcb", "--title", "--x", "a.ats" },
            ProgramMode::Window },
        ModeCase {
            "UnknownDoubleDashOptionInWindowMode", { "a.ats", "--frobnicate" }, ProgramMode::UsageError },
        ModeCase { "SingleDashOptionsStaySkipped", { "-x", "a.ats" }, ProgramMode::Window },
        ModeCase { "DoubleDashFileAfterEndOfOptions", { "--", "--frobnicate.ats" }, ProgramMode::Window },
        ModeCase { "AnalyseOptionWithoutAnalyse", { "--jobs", "2", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "Help", { "a.ats", "--help" }, ProgramMode::Help },
        ModeCase { "Version", { "--version" }, ProgramMode::Version },
        ModeCase { "HelpInAnalyseMode", { "--analyse", "--help" }, ProgramMode::Help },
        ModeCase { "ErrorBeforeHelpWins", { "--bogus", "--help" }, ProgramMode::UsageError },
        ModeCase { "Analyse", { "--analyse", "a.ats" }, ProgramMode::Analyse },
        ModeCase { "AnalyseWithoutFiles", { "--analyse", "--jobs", "2" }, ProgramMode::UsageError },
        ModeCase { "AnalyseAfterEndOfOptionsIsAFile", { "--", "--analyse" }, ProgramMode::Window },
        ModeCase { "UnknownOptionInAnalyseMode", { "--analyse", "-x", "a.ats" }, ProgramMode::UsageError },
        ModeCase {
            "QtOptionInAnalyseMode", { "--analyse", "--style", "fusion", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "MissingValue", { "--analyse", "a.ats", "--output" }, ProgramMode::UsageError },
        ModeCase { "EmptyValue", { "--analyse", "--pdf=", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "MemoWithoutReports", { "--analyse", "--pdf-memo", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "MemoTakesNoValue", { "--analyse", "--pdf=r", "--pdf-memo=yes", "a.ats" },
            ProgramMode::UsageError },
        ModeCase {
            "CombinedWithoutFile", { "--analyse", "a.ats", "--pdf-combined" }, ProgramMode::UsageError },
        ModeCase { "SamplesWithoutSheet", { "--analyse", "a.ats", "--samples" }, ProgramMode::UsageError },
        ModeCase {
            "RecursiveTakesNoValue", { "--analyse", "--recursive=yes", "d" }, ProgramMode::UsageError },
        ModeCase { "RecursiveWithoutAnalyse", { "--recursive", "d" }, ProgramMode::UsageError },
        ModeCase { "JobsZero", { "--analyse", "--jobs", "0", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "JobsNotANumber", { "--analyse", "--jobs", "4x", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "JobsTooMany", { "--analyse", "--jobs=1025", "a.ats" }, ProgramMode::UsageError },
        ModeCase {
            "SampledBadForm", { "--analyse", "--sampled", "2024-05-01", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "ScreeningLevelLow", { "--analyse", "--screening-level", "49", "a.ats" },
            ProgramMode::UsageError },
        ModeCase { "ScreeningLevelHigh", { "--analyse", "--screening-level=101", "a.ats" },
            ProgramMode::UsageError },
        ModeCase { "ScreeningLevelFraction", { "--analyse", "--screening-level=60.5", "a.ats" },
            ProgramMode::UsageError },
        ModeCase {
            "ScreeningLevelWithoutAnalyse", { "--screening-level=60", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "AddReference",
            { "--add-reference", "r.ats", "--activity", "137Cs=1:0.1", "--certified=2026-01-01 00:00" },
            ProgramMode::AddReference },
        ModeCase { "AddReferenceWithoutDate", { "--add-reference", "r.ats", "--activity", "137Cs=1:0.1" },
            ProgramMode::UsageError },
        ModeCase { "AddReferenceWithBadDate",
            { "--add-reference", "r.ats", "--activity", "137Cs=1:0.1", "--certified", "2026-01-01" },
            ProgramMode::UsageError },
        ModeCase { "ActivityWithoutAddReference", { "--references", "--activity", "137Cs=1:0.1" },
            ProgramMode::UsageError },
        ModeCase { "References", { "--references" }, ProgramMode::ListReferences },
        ModeCase { "ReferencesTakeNoFile", { "--references", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "RemoveReference", { "--remove-reference=r.ats" }, ProgramMode::RemoveReference },
        ModeCase { "RemoveReferenceWithoutName", { "--remove-reference" }, ProgramMode::UsageError },
        ModeCase { "TwoReferenceCommands", { "--references", "--remove-reference", "r.ats" },
            ProgramMode::UsageError },
        ModeCase {
            "ReferencesWithAnalyse", { "--analyse", "--references", "a.ats" }, ProgramMode::UsageError },
        ModeCase { "ExportN42", { "--export-n42", "out.n42", "a.spe" }, ProgramMode::ExportN42 },
        ModeCase { "ExportN42WithoutOutput", { "--export-n42" }, ProgramMode::UsageError },
        ModeCase { "ExportN42WithoutFile", { "--export-n42", "out.n42" }, ProgramMode::UsageError },
        ModeCase {
            "ExportN42TwoFiles", { "--export-n42", "out.n42", "a.spe", "b.spe" }, ProgramMode::UsageError },
        ModeCase { "ExportN42AnalyseOption", { "--export-n42", "o.n42", "--jobs", "2", "a" },
            ProgramMode::UsageError },
        ModeCase {
            "ExportN42Twice", { "--export-n42", "o.n42", "--export-n42", "a" }, ProgramMode::UsageError },
        ModeCase { "ExportN42HelpWins", { "--export-n42", "o.n42", "--help" }, ProgramMode::Help },
        ModeCase {
            "ReferencesWithExport", { "--export-n42", "o.n42", "--references" }, ProgramMode::UsageError }),
    [](const ::testing::TestParamInfo<ModeCase>& row) { return std::string(row.param.name); });

// Mixes "--name value" with "--name=value" in one command line, and puts a file before --analyse,
// so neither the form nor the position of an option may matter.
TEST(ProgramOptionsTest, AnalyseTakesEveryOptionInEitherFormAndFilesInOrder)
{
    // A lone "-" counts as a file even before "--". After "--" nothing is an option any more, so
    // the second "--jobs" and "--recursive" are file names and the second "--jobs" needs no value.
    const ProgramOptions options = Parse({ "b.ats", "--analyse", "--output", "out.csv", "--pdf=reports",
        "--pdf-combined", "all.pdf", "--pdf-memo", "--sampled", "2024-02-29 23:59", "--jobs=3", "--samples",
        "sheet.csv", "--recursive", "-", "--", "-x.ats", "--jobs", "--recursive" });
    // Stops here on a wrong mode and prints the parser's own error, instead of a list of field
    // mismatches that follow from it.
    ASSERT_EQ(ProgramMode::Analyse, options.mode) << UsageErrorText(options.error);
    const AnalyseOptions& analyse = options.analyse;
    EXPECT_EQ("out.csv", analyse.output);
    EXPECT_EQ("reports", analyse.pdfFolder);
    EXPECT_EQ("all.pdf", analyse.pdfCombined);
    EXPECT_TRUE(analyse.pdfMemo);
    EXPECT_TRUE(analyse.hasSampled);
    // The date is 29 February of a leap year at the last minute of the day, so the day, hour and
    // minute are each at their upper limit.
    EXPECT_EQ(2024, analyse.sampled.year);
    EXPECT_EQ(2, analyse.sampled.month);
    EXPECT_EQ(29, analyse.sampled.day);
    EXPECT_EQ(23, analyse.sampled.hour);
    EXPECT_EQ(59, analyse.sampled.minute);
    EXPECT_EQ(3, analyse.jobs);
    EXPECT_EQ("sheet.csv", analyse.samples);
    EXPECT_TRUE(analyse.recursive);
    // Files keep their command-line order across the options between them: "b.ats" from before
    // --analyse, then "-", then the three names after "--".
    EXPECT_EQ((std::vector<std::string> { "b.ats", "-", "-x.ats", "--jobs", "--recursive" }), analyse.files);
}

// Pins what the fields hold when only --analyse and a file are given, so code that uses them can
// tell "not given" from a real value.
TEST(ProgramOptionsTest, AnalyseDefaults)
{
    const AnalyseOptions analyse = Parse({ "--analyse", "a.ats" }).analyse;
    EXPECT_TRUE(analyse.output.empty());
    EXPECT_TRUE(analyse.pdfFolder.empty());
    EXPECT_TRUE(analyse.pdfCombined.empty());
    EXPECT_FALSE(analyse.pdfMemo);
    EXPECT_FALSE(analyse.hasSampled);
    // Zero means the option was absent. It cannot come from the command line, because "--jobs 0"
    // is a usage error.
    EXPECT_EQ(0, analyse.jobs);
    EXPECT_TRUE(analyse.samples.empty());
    EXPECT_FALSE(analyse.recursive);
    EXPECT_EQ(0, analyse.screeningLevel);
}

// Puts --add-reference last, after the options that belong to it, so whether these options fit the
// command can only be judged once the whole line is read.
TEST(ProgramOptionsTest, ReferenceCommandsTakeTheirValues)
{
    const ProgramOptions added = Parse({ "--certified", "2026-01-15 09:30",
        "--activity=137Cs=1234.5:0.03,40K=1:0", "--add-reference", "a b.ats" });
    ASSERT_EQ(ProgramMode::AddReference, added.mode) << UsageErrorText(added.error);
    EXPECT_EQ("a b.ats", added.reference.file);
    // The list is kept as the text that was typed, commas included. It is not split into nuclides
    // at this stage.
    EXPECT_EQ("137Cs=1234.5:0.03,40K=1:0", added.reference.activities);
    // Unlike the sampling date of --analyse, which is stored as year, month, day, hour and minute,
    // this date stays text.
    EXPECT_EQ("2026-01-15 09:30", added.reference.certified);
    // The file to add and the entry to remove go into different fields, reference.file and
    // reference.name.
    EXPECT_EQ("a.ats", Parse({ "--remove-reference", "a.ats" }).reference.name);
    EXPECT_EQ(75, Parse({ "--analyse", "--screening-level", "75", "a.ats" }).analyse.screeningLevel);
    // 100 is the highest level accepted; the mode table shows 101 refused.
    EXPECT_EQ(100, Parse({ "--analyse", "--screening-level=100", "a.ats" }).analyse.screeningLevel);
}

// One text and whether ParseSamplingDate should accept it.
struct DateCase {
    const char* text;
    bool valid;
};

class SamplingDateTest : public ::testing::TestWithParam<DateCase> { };

// Only the return value is checked here. The fields of a parsed date are compared in the --analyse
// test above.
TEST_P(SamplingDateTest, ReadsOnlyRealDatesInTheOneForm)
{
    SamplingDate date;
    EXPECT_EQ(GetParam().valid, ParseSamplingDate(GetParam().text, date));
}

// The leap year rows cover the full rule: 2024 divides by 4, 1900 divides by 100 but not 400 and
// so has no 29 February, and 2000 divides by 400 and has one. "+024" has the right length and
// would pass a number conversion that allows a sign, so each place must be a digit. The trailing
// space shows that the whole text must match. These rows have no name function, so GoogleTest
// numbers them, and a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Texts, SamplingDateTest,
    ::testing::Values(DateCase { "2024-05-01 08:30", true }, DateCase { "2024-02-29 00:00", true },
        DateCase { "2023-02-29 00:00", false }, DateCase { "1900-02-29 12:00", false },
        DateCase { "2000-02-29 12:00", true }, DateCase { "2024-04-31 12:00", false },
        DateCase { "2024-13-01 12:00", false }, DateCase { "2024-05-01 24:00", false },
        DateCase { "2024-05-01 23:60", false }, DateCase { "2024/05/01 08:30", false },
        DateCase { "2024-05-01T08:30", false }, DateCase { "2024-5-01 08:30", false },
        DateCase { "2024-05-01 08:30 ", false }, DateCase { "+024-05-01 08:30", false }));

} // namespace

// The output is the value attached to --export-n42 and the input is the one free argument, so the
// two cannot be swapped by changing their order.
TEST(ProgramOptionsTest, ExportN42TakesTheOutputThenTheFile)
{
    // Without "--" the name "-a.n42" would start like an option; the separator makes it a file.
    const ProgramOptions options = Parse({ "--export-n42", "out.n42", "--", "-a.n42" });
    ASSERT_EQ(ProgramMode::ExportN42, options.mode) << UsageErrorText(options.error);
    EXPECT_EQ("out.n42", options.exportN42.output);
    EXPECT_EQ("-a.n42", options.exportN42.file);
    const ProgramOptions fileFirst = Parse({ "a.spe", "--export-n42", "out.n42" });
    ASSERT_EQ(ProgramMode::ExportN42, fileFirst.mode) << UsageErrorText(fileFirst.error);
    EXPECT_EQ("out.n42", fileFirst.exportN42.output);
    EXPECT_EQ("a.spe", fileFirst.exportN42.file);
}
