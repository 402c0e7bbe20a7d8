// The calibration log: rows only ever added, read back as they were saved,
// and a log that will not take a row left as it was.
#include "calibration/CalibrationLog.h"

#include "TemporaryWorkFolder.h"
#include "sample/FileDigest.h"
#include "settings/FileBytes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Only the nuclide and the lower window edge vary, and the digest is taken from the nuclide's
// name. Everything else is fixed or comes from the same user, so a second call with the same
// arguments gives an equal record to compare with.
CalibrationRecord Record(const std::string& nuclide, double low)
{
    CalibrationRecord record;
    record.saved = LocalTimeText(1700000000);
    record.login = LoginName();
    record.nuclide = nuclide;
    record.window = { low, 720.25 };
    // Nine significant digits, compared exactly after reading back, so a writer that rounds to six
    // would fail.
    record.efficiency = 0.0123456789;
    record.referenceSha256 = Sha256Hex(nuclide);
    // The quotes and the comma would split or end a plain comma-separated cell, so this name must
    // survive quoting and come back as one cell.
    record.referenceFile = "/data/ref \"std\", 2026.ats";
    record.certificateActivity = 1520;
    record.certificateUncertainty = 45.6;
    record.certificateDate = { 2025, 4, 1, 12, 0 };
    return record;
}

std::string Text(const std::string& path)
{
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

class CalibrationLogFolder : public TemporaryWorkFolder { };

TEST_F(CalibrationLogFolder, AppendsRowsThatReadBackAsSaved)
{
    std::vector<CalibrationRecord> records;
    std::string error;
    // Asked before the first append: a folder without a log is Missing, a state of its own beside
    // Read.
    EXPECT_EQ(ReadCalibrationLog(folder, records, error), LogState::Missing);
    ASSERT_TRUE(AppendCalibration(folder, Record("137Cs", 628), error)) << error;
    const std::string afterOne = Text(folder + kCalibrationLogName);
    ASSERT_TRUE(AppendCalibration(folder, Record("134Cs", 560.5), error)) << error;
    const std::string afterTwo = Text(folder + kCalibrationLogName);
    EXPECT_EQ(afterTwo.compare(0, afterOne.size(), afterOne), 0); // the first row untouched
    // rfind from position 0 can match only at the very start, so this asks whether the append that
    // created the file wrote the header first.
    EXPECT_EQ(afterOne.rfind(std::string(kCalibrationLogHeader) + "\n", 0), 0u);

    ASSERT_EQ(ReadCalibrationLog(folder, records, error), LogState::Read) << error;
    ASSERT_EQ(records.size(), 2u);
    const CalibrationRecord expected = Record("134Cs", 560.5);
    const CalibrationRecord& read = records[1];
    EXPECT_EQ(read.saved, expected.saved);
    EXPECT_EQ(read.login, expected.login);
    EXPECT_EQ(read.nuclide, "134Cs");
    EXPECT_EQ(read.window.low, 560.5);
    EXPECT_EQ(read.window.high, 720.25);
    EXPECT_EQ(read.efficiency, expected.efficiency);
    EXPECT_EQ(read.referenceSha256, expected.referenceSha256);
    EXPECT_EQ(read.referenceFile, expected.referenceFile);
    EXPECT_EQ(read.certificateActivity, 1520);
    EXPECT_EQ(read.certificateUncertainty, 45.6);
    EXPECT_EQ(read.certificateDate.year, 2025);
    EXPECT_EQ(read.certificateDate.hour, 12);
    EXPECT_EQ(records[0].nuclide, "137Cs");
}

TEST_F(CalibrationLogFolder, ALogThatIsNoFileOrCannotTakeAWholeRowIsLeftAsItWas)
{
    std::string error;
    // A folder under the log's name cannot be opened for writing, so the append has to fail and
    // must not replace it. It is removed again below to free the name for a real log.
    std::filesystem::create_directory(folder + kCalibrationLogName);
    EXPECT_FALSE(AppendCalibration(folder, Record("137Cs", 628), error));
    EXPECT_TRUE(std::filesystem::is_directory(folder + kCalibrationLogName));
    std::filesystem::remove(folder + kCalibrationLogName);

    ASSERT_TRUE(AppendCalibration(folder, Record("137Cs", 628), error)) << error;
    const std::string before = Text(folder + kCalibrationLogName);
    // A program whose files may grow by only ten more bytes writes a part of
    // the row and must take it back.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Growing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error, so AppendCalibration lives on to take the partial row
        // back.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { static_cast<rlim_t>(before.size() + 10),
            static_cast<rlim_t>(before.size() + 10) };
        // The hard limit is lowered too and could not simply be raised again, hence the forked
        // child: the test program itself keeps its own limits.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string childError;
        // Turned round on purpose: status 0 means the append was refused. _exit keeps the child
        // from running the rest of the tests or flushing output buffers copied from the parent.
        _exit(AppendCalibration(folder, Record("134Cs", 560), childError) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Text(folder + kCalibrationLogName), before);
}

TEST(CalibrationLogText, NamesTheLineOfAFault)
{
    const std::string header = std::string(kCalibrationLogHeader) + "\n";
    const std::string digest = Sha256Hex("x");
    const std::string good
        = "2026-01-01 10:00:00,sato,137Cs,628,720,0.01," + digest + ",/r.ats,1520,45,2025-04-01 12:00\n";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        { "saved,login\n", std::string("line 1: the header is not ") + kCalibrationLogHeader },
        { header + good + "2026-01-01,sato\n", "line 3: 2 cells instead of 11" },
        { header + "2026-01-01 10:00:00,sato,137Cs,628,720,eff," + digest
                + ",/r.ats,1520,45,2025-04-01 12:00\n",
            "line 2: efficiency \"eff\" is no number" },
        { header + "2026-01-01 10:00:00,sato,137Cs,628,720,0.01,abc,/r.ats,1520,45,2025-04-01 12:00\n",
            "line 2: \"abc\" is no SHA-256 in lowercase hexadecimal" },
        { header + "2026-01-01 10:00:00,sato,137Cs,628,720,0.01," + digest + ",/r.ats,1520,45,2025-04-01\n",
            "line 2: certificate_date \"2025-04-01\" is no date as YYYY-MM-DD HH:MM" },
    };
    for (const auto& c : cases) {
        std::vector<CalibrationRecord> records;
        std::string error;
        EXPECT_FALSE(ParseCalibrationLog(c.text, records, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // The unspoilt row must parse, or the refusals above would prove nothing.
    std::vector<CalibrationRecord> records;
    std::string error;
    ASSERT_TRUE(ParseCalibrationLog(header + good, records, error)) << error;
    EXPECT_EQ(records.size(), 1u);
}

TEST(CalibrationLogText, NamesTheUserAndTheLocalTime)
{
    // The expected name belongs to the effective user id, not to an environment variable such as
    // USER, which may say something else.
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(LoginName(), user->pw_name);
    std::tm local {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 17;
    local.tm_min = 5;
    local.tm_sec = 9;
    // With -1 mktime works out itself whether summer time applies, so the text comes back the same
    // in any time zone. The minute 5 and second 9 check the padding to two digits.
    local.tm_isdst = -1;
    EXPECT_EQ(LocalTimeText(std::mktime(&local)), "2026-12-16 17:05:09");
}

// The log does not exist yet when the children start, so they compete to create it as well as to
// append. A torn row or a second header would make the reading fail or the count differ, and a
// lost row leaves fewer than 3 * 25 = 75.
TEST_F(CalibrationLogFolder, RowsOfProgramsSavingAtOnceStayWhole)
{
    constexpr int kPrograms = 3;
    constexpr int kEach = 25;
    pid_t children[kPrograms];
    for (int p = 0; p < kPrograms; ++p) {
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            for (int i = 0; i < kEach; ++i) {
                std::string error;
                if (!AppendCalibration(folder, Record(std::to_string(p), i), error))
                    _exit(1);
            }
            _exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        // Each child must have ended before the log is read, or rows still being written would be
        // missed.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<CalibrationRecord> records;
    std::string error;
    ASSERT_EQ(ReadCalibrationLog(folder, records, error), LogState::Read) << error;
    EXPECT_EQ(records.size(), static_cast<std::size_t>(kPrograms * kEach));
}

} // namespace
