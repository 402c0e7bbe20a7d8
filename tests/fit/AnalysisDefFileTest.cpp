/*
 * Checks that the screening level is read strictly, as a single whole number from 50 to 100, and
 * survives writing and reading back. Results are 0 for read, 1 for no file and -1 for refused
 * content; a refusal leaves the default of 50.
 */
#include "fit/AnalysisDefFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(AnalysisDef, ReadsTheScreeningLevelAndRefusesAnythingElse)
{
    struct Case {
        const char* text;
        int result, level;
    };
    for (const Case& row : std::vector<Case> {
             { "", 0, 50 },
             { "screening_level=75\n", 0, 75 },
             { "\r\nscreening_level=100\r\n", 0, 100 },
             { "screening_level=50", 0, 50 },
             { "screening_level=49\n", -1, 50 },
             { "screening_level=101\n", -1, 50 },
             { "screening_level=60.5\n", -1, 50 },
             { "screening_level= 60\n", -1, 50 },
             { "screening_level=\n", -1, 50 },
             { "screening_level=60\nscreening_level=70\n", -1, 50 },
             { "screening level=60\n", -1, 50 },
             { "limit=60\n", -1, 50 },
         }) {
        AnalysisDef settings;
        // Neither the default nor a value in the cases, so a parse that left the old level
        // standing would show.
        settings.screeningLevel = 99;
        EXPECT_EQ(row.result, ParseAnalysisDef(row.text, settings)) << row.text;
        EXPECT_EQ(row.level, settings.screeningLevel) << row.text;
    }
}

TEST(AnalysisDef, WrittenSettingsReadBack)
{
    char pattern[] = "/tmp/vellumir-analysis-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = std::string(pattern) + "/";
    AnalysisDef settings;
    EXPECT_EQ(1, ReadAnalysisDef(folder, settings));
    settings.screeningLevel = 80;
    ASSERT_TRUE(WriteAnalysisDef(folder, settings));
    AnalysisDef read;
    EXPECT_EQ(0, ReadAnalysisDef(folder, read));
    EXPECT_EQ(80, read.screeningLevel);
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next read. That read must turn the 80 into 50.
    std::ofstream(folder + kAnalysisDefFileName) << "screening_level=20\n";
    EXPECT_EQ(-1, ReadAnalysisDef(folder, read));
    EXPECT_EQ(50, read.screeningLevel);
    std::filesystem::remove_all(folder);
}

} // namespace
