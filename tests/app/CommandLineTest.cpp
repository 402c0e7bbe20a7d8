/*
 * Checks which command line arguments are taken as measurement files and which are dropped as
 * options or option values. Each table row supplies arguments and the files expected from them,
 * and one parameterised test builds an argv from the row and compares the result in order. Rows
 * share no state, so a new case needs only a new row.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ArgumentsCase {
    const char* name;
    std::vector<const char*> arguments; // after the program's name
    std::vector<std::string> files;
};

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> { };

TEST_P(CommandLineTest, TakesFilesAndIgnoresQtOptions)
{
    std::vector<const char*> argv = { "Vellumir" };
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    // A real argv ends in a null pointer that argc does not count, hence the minus one below: two
    // files give four entries and an argc of 3.
    argv.push_back(nullptr);
    EXPECT_EQ(GetParam().files, MeasurementFilesFrom(static_cast<int>(argv.size()) - 1, argv.data()));
}

// The x.ats after -qwindowtitle is dropped although it looks like a measurement, while -x leaves
// a.ats alone. Row names become part of the test names, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest,
    ::testing::Values(ArgumentsCase { "None", {}, {} },
        ArgumentsCase { "TwoFilesInOrder", { "b.ats", "/data/a.ats" }, { "b.ats", "/data/a.ats" } },
        ArgumentsCase { "ThreeFilesAllKept", { "a.ats", "b.ats", "c.ats" }, { "a.ats", "b.ats", "c.ats" } },
        ArgumentsCase { "FlagsSkipped", { "-reverse", "a.ats", "--nograb", "-" }, { "a.ats" } },
        ArgumentsCase { "ValuesOfQtOptionsSkipped",
            { "-style", "fusion", "--platform", "offscreen", "-qwindowtitle", "x.ats", "a.ats" },
            { "a.ats" } },
        ArgumentsCase { "ValueInTheSameArgument", { "-style=fusion", "a.ats" }, { "a.ats" } },
        ArgumentsCase { "UnknownOptionTakesNoValue", { "-x", "a.ats" }, { "a.ats" } },
        ArgumentsCase { "DashFileThroughItsPath", { "./-x.ats" }, { "./-x.ats" } },
        ArgumentsCase { "EverythingAfterDoubleDashIsAFile", { "--", "-x.ats", "--", "-style" },
            { "-x.ats", "--", "-style" } },
        ArgumentsCase { "ValueOptionAtTheEnd", { "a.ats", "-style" }, { "a.ats" } }),
    [](const ::testing::TestParamInfo<ArgumentsCase>& row) { return std::string(row.param.name); });

} // namespace
