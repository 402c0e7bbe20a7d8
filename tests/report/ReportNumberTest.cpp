// Report numbers: the pattern's placeholders, and a counter that never gives
// one number twice, not even to two programs at once.
#include "report/ReportNumber.h"

#include "TemporaryWorkFolder.h"
#include "settings/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tests the filling of a report number pattern, the counter file that supplies the numbers, and
// the call that joins the two. The pattern test passes number and date in directly and touches no
// file. The counter tests run in the fixture's folder and compare the file's contents with the
// numbers handed out: the file holds the next number to give, so a take returns that value and
// stores one more. The last test goes through both parts and looks at whether a refused pattern
// leaves a trace on disk.
TEST(ReportNumber, FillsThePattern)
{
    const struct {
        std::string pattern;
        long long number;
        bool filled;
        std::string text;
    } cases[] = {
        { "R-{yyyy}-{nnnn}", 7, true, "R-2027-0007" },
        { "{yy}{mm}{dd}/{n}", 123, true, "270305/123" },
        { "R-{nn}", 12345, true, "R-12345" }, // more digits than n: none cut
        { "R-{yyyy}", 7, false, "" }, // no number
        { "R-{nnnn", 7, false, "" },
        { "R-{week}-{nnnn}", 7, false, "" },
        { "R-{}-{nnnn}", 7, false, "" },
    };
    for (const auto& c : cases) {
        // Preset so that a refused pattern can be seen to leave the caller's text alone. For a
        // good one, {nnnn} pads 7 to 0007, and {yy}{mm}{dd} turns 2027, 3, 5 into 270305.
        std::string text = "unchanged";
        EXPECT_EQ(FormatReportNumber(c.pattern, c.number, 2027, 3, 5, text), c.filled) << c.pattern;
        EXPECT_EQ(text, c.filled ? c.text : "unchanged") << c.pattern;
    }
}

class ReportCounterFolder : public TemporaryWorkFolder {
protected:
    void WriteCounter(const std::string& text)
    {
        WriteBytes(folder + kReportCounterName, Bytes(text.begin(), text.end()));
    }
    std::string Counter()
    {
        const Bytes bytes = ReadBytes(folder + kReportCounterName);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(ReportCounterFolder, CountsOnFromTheFileAndRefusesADamagedOne)
{
    long long number = 0;
    ASSERT_TRUE(TakeReportNumber(folder, number));
    EXPECT_EQ(number, 1);
    ASSERT_TRUE(TakeReportNumber(folder, number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(Counter(), "3\n");

    // The stored number itself is given, here 41, and a CR LF line end is accepted.
    WriteCounter("41\r\n");
    ASSERT_TRUE(TakeReportNumber(folder, number));
    EXPECT_EQ(number, 41);

    // The last value is the largest 64-bit number: it reads as a number, but its successor could
    // not be stored, so it is refused like the others.
    for (const std::string damaged : { "", "x\n", "0\n", "-5\n", "12.5\n", "9223372036854775807\n" }) {
        WriteCounter(damaged);
        number = -1;
        EXPECT_FALSE(TakeReportNumber(folder, number)) << damaged;
        EXPECT_EQ(number, -1);
        EXPECT_EQ(Counter(), damaged); // no restart that would give numbers again
    }
}

TEST_F(ReportCounterFolder, ProgramsTakingNumbersAtOnceNeverShareOne)
{
    constexpr int kPrograms = 3;
    constexpr int kEach = 20;
    int pipes[kPrograms][2];
    pid_t children[kPrograms];
    for (int p = 0; p < kPrograms; ++p) {
        ASSERT_EQ(pipe(pipes[p]), 0);
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            close(pipes[p][0]);
            for (int i = 0; i < kEach; ++i) {
                long long number = 0;
                // A child leaves by _exit, so it runs neither the fixture's clean-up of the shared
                // folder nor the rest of the test program.
                if (!TakeReportNumber(folder, number))
                    _exit(1);
                if (write(pipes[p][1], &number, sizeof number) != sizeof number)
                    _exit(1);
            }
            _exit(0);
        }
        // The parent must drop its write end, or the read loop below would never see the end of
        // the pipe. Doing it before the next fork also keeps later children from inheriting it.
        close(pipes[p][1]);
    }
    std::vector<long long> numbers;
    for (int p = 0; p < kPrograms; ++p) {
        long long number = 0;
        // The pipes are emptied one after another. A child sends only 20 numbers of 8 bytes, 160
        // in all, so it does not block while it waits its turn.
        while (read(pipes[p][0], &number, sizeof number) == sizeof number)
            numbers.push_back(number);
        close(pipes[p][0]);
        int status = 0;
        ASSERT_EQ(waitpid(children[p], &status, 0), children[p]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The order across programs is left open. Sorted, the 60 numbers must be 1 to 60; a shared
    // number would shift those after it.
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kPrograms * kEach));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], static_cast<long long>(i) + 1); // each once, none skipped
}


using NextReportNumberTest = TemporaryWorkFolder;

// A pattern without a number takes none from the counter; a good one takes
// the next each time.
TEST_F(NextReportNumberTest, TakesANumberOnlyForAPatternThatHoldsOne)
{
    std::string text, error;
    EXPECT_FALSE(NextReportNumber(folder, "R-{yyyy}", 2027, 3, 5, text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder + kReportCounterName));
    // Had the refused call above used up a number, the first text here would end in 0002.
    for (const char* expected : { "R-2027-0001", "R-2027-0002" }) {
        ASSERT_TRUE(NextReportNumber(folder, "R-{yyyy}-{nnnn}", 2027, 3, 5, text, error)) << error;
        EXPECT_EQ(expected, text);
    }
}

} // namespace
