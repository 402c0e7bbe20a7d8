// The calibration log: rows of both kinds only ever added, read back as they
// were saved, and a log that will not take a row left as it was.
#include "calibration/CalibrationLog.h"

#include "TemporaryWorkFolder.h"
#include "sample/FileDigest.h"
#include "sample/SampleEntry.h"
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

// Builds an efficiency row whose values make the round trip hard. The quotes and comma in the file
// name would split or garble the cells unless the log quotes them, and 0.0123456789 would come
// back as 0.0123457 if written with six digits. The saved time comes from a fixed count of
// seconds, so two calls with the same arguments give equal records, and a test can rebuild the
// expected one instead of keeping it.
CalibrationRecord Record(const std::string& nuclide, double low)
{
    CalibrationRecord record;
    record.saved = LocalTimeText(1700000000);
    record.login = LoginName();
    record.geometry = "0";
    record.nuclide = nuclide;
    record.efficiency = CalibratedEfficiency { 662, { low, 720.25 }, 0.0123456789, 0.031 };
    record.referenceSha256 = Sha256Hex(nuclide);
    record.referenceFile = "/data/ref \"std\", 2026.ats";
    record.certificateBq = 1520;
    record.certificateRelativeUncertainty = 0.03;
    record.certified = SamplingDate { 2025, 4, 1, 12, 0 };
    return record;
}

// A reference of the fit: no line, window or efficiency; a container as
// the file writes it, and no digest known.
CalibrationRecord ReferenceRecord()
{
    // The low edge of 0 passed here does not matter, since the reset below drops the whole
    // efficiency, window included. The comma in the geometry tests the quoting of a second column.
    CalibrationRecord record = Record("40K", 0);
    record.geometry = "U8, 100 ml";
    record.efficiency.reset();
    record.referenceSha256.clear();
    record.referenceFile = "kcl.spe";
    record.certified.reset();
    return record;
}

// Compares field by field, so a failure names the field that differs. Numbers must match exactly,
// not nearly: a value that loses its last digits on the way through the text fails.
void ExpectSame(const CalibrationRecord& read, const CalibrationRecord& expected)
{
    EXPECT_EQ(read.saved, expected.saved);
    EXPECT_EQ(read.login, expected.login);
    EXPECT_EQ(read.geometry, expected.geometry);
    EXPECT_EQ(read.nuclide, expected.nuclide);
    // ASSERT_EQ leaves this helper when only one side has an efficiency, so the missing one is not
    // dereferenced below. The calling test carries on with its next record.
    ASSERT_EQ(read.efficiency.has_value(), expected.efficiency.has_value());
    if (expected.efficiency) {
        EXPECT_EQ(read.efficiency->lineKeV, expected.efficiency->lineKeV);
        EXPECT_EQ(read.efficiency->window.low, expected.efficiency->window.low);
        EXPECT_EQ(read.efficiency->window.high, expected.efficiency->window.high);
        EXPECT_EQ(read.efficiency->value, expected.efficiency->value);
        EXPECT_EQ(read.efficiency->relativeUncertainty, expected.efficiency->relativeUncertainty);
    }
    EXPECT_EQ(read.referenceSha256, expected.referenceSha256);
    EXPECT_EQ(read.referenceFile, expected.referenceFile);
    EXPECT_EQ(read.certificateBq, expected.certificateBq);
    EXPECT_EQ(read.certificateRelativeUncertainty, expected.certificateRelativeUncertainty);
    ASSERT_EQ(read.certified.has_value(), expected.certified.has_value());
    if (expected.certified) {
        // Dates are compared through their text, so only what that text shows has to survive.
        EXPECT_EQ(SamplingDateText(*read.certified), SamplingDateText(*expected.certified));
    }
}

// The file's bytes as they are, so that comparing two readings also catches a changed line end or
// a stray byte.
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
    // A folder without a log is a state of its own, neither an error nor an empty log.
    EXPECT_EQ(ReadCalibrationLog(folder, records, error), LogState::Missing);
    ASSERT_TRUE(AppendCalibrations(folder, { Record("137Cs", 628) }, error)) << error;
    const std::string afterOne = Text(folder + kCalibrationLogName);
    // One call takes several records, here one of each kind; the checks below expect them in the
    // order given, after the row already there.
    ASSERT_TRUE(AppendCalibrations(folder, { Record("134Cs", 560.5), ReferenceRecord() }, error)) << error;
    const std::string afterTwo = Text(folder + kCalibrationLogName);
    EXPECT_EQ(afterTwo.compare(0, afterOne.size(), afterOne), 0); // the first row untouched
    // rfind with position 0 looks at the very start only, so a result of 0 means that the file
    // begins with the header.
    EXPECT_EQ(afterOne.rfind(std::string(kCalibrationLogHeader) + "\n", 0), 0u);

    ASSERT_EQ(ReadCalibrationLog(folder, records, error), LogState::Read) << error;
    ASSERT_EQ(records.size(), 3u);
    ExpectSame(records[0], Record("137Cs", 628));
    ExpectSame(records[1], Record("134Cs", 560.5));
    ExpectSame(records[2], ReferenceRecord());
}

TEST_F(CalibrationLogFolder, ALogThatIsNoFileOrCannotTakeAWholeRowIsLeftAsItWas)
{
    std::string error;
    // A folder under the log's name cannot be opened for writing. The append has to report that
    // and must not remove the folder to make room.
    std::filesystem::create_directory(folder + kCalibrationLogName);
    EXPECT_FALSE(AppendCalibrations(folder, { Record("137Cs", 628) }, error));
    EXPECT_TRUE(std::filesystem::is_directory(folder + kCalibrationLogName));
    std::filesystem::remove(folder + kCalibrationLogName);

    ASSERT_TRUE(AppendCalibrations(folder, { Record("137Cs", 628) }, error)) << error;
    const std::string before = Text(folder + kCalibrationLogName);
    // A program whose files may grow by only ten more bytes writes a part of
    // the row and must take it back.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends a process that writes past its limit. Ignored, it lets the write
        // fail with an error instead, so the append lives on to take back its part of the row.
        signal(SIGXFSZ, SIG_IGN);
        // The limit counts from the start of the file, not from where the write begins, hence the
        // present size plus ten. It is set in the child alone, so the test's own process can still
        // write.
        const rlimit limit { static_cast<rlim_t>(before.size() + 10),
            static_cast<rlim_t>(before.size() + 10) };
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string childError;
        // The status is turned round: 0 means that the append was refused, as it should be. _exit
        // ends the child without running the parent's cleanup a second time.
        _exit(AppendCalibrations(folder, { Record("134Cs", 560) }, childError) ? 1 : 0);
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
    const std::string saved = "2026-01-01 10:00:00,sato,";
    // A full row has 15 cells. The faulty rows below are variants of this one and the next, so the
    // cell that was changed is what the error has to name.
    const std::string good = saved + "efficiency,0,137Cs,662,628,720,0.01,0.03," + digest
        + ",/r.ats,1520,0.03,2025-04-01 12:00\n";
    // The six empty cells after the nuclide are the line, both window edges, the efficiency, its
    // uncertainty and the digest. The empty cell at the end is the certificate date.
    const std::string reference = saved + "reference,U8,40K,,,,,,,kcl.spe,200,0.02,\n";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        { "saved,login\n",
            u8"1行目：見出しの行が次のとおりではありません：" + std::string(kCalibrationLogHeader) },
        { header + good + "2026-01-01,sato\n", u8"3行目：セルが2個あります（15個のはずです）" },
        { header + saved + "window,0,137Cs,662,628,720,0.01,0.03,,/r.ats,1520,0.03,\n",
            u8"2行目：kind の「window」は efficiency でも reference でもありません" },
        { header + saved + "efficiency,0,137Cs,662,628,720,eff,0.03," + digest + ",/r.ats,1520,0.03,\n",
            u8"2行目：efficiency の「eff」は数値ではありません" },
        { header + saved + "efficiency,0,137Cs,662,,720,0.01,0.03," + digest + ",/r.ats,1520,0.03,\n",
            u8"2行目：window_low_kev の「」は数値ではありません" },
        { header + saved + "reference,U8,40K,1460,,,,,,kcl.spe,200,0.02,\n",
            u8"2行目：line_kev の「1460」は参照測定の行では空でなければなりません" },
        { header + saved + "efficiency,0,137Cs,662,628,720,0.01,0.03,abc,/r.ats,1520,0.03,\n",
            u8"2行目：「abc」は小文字の16進数で書いたSHA-256ではありません" },
        { header + saved + "efficiency,0,137Cs,662,628,720,0.01,0.03," + digest
                + ",/r.ats,1520,0.03,2025-04-01\n",
            u8"2行目：certificate_date の「2025-04-01」は YYYY-MM-DD HH:MM の形の日時ではありません" },
    };
    for (const auto& c : cases) {
        std::vector<CalibrationRecord> records;
        std::string error;
        EXPECT_FALSE(ParseCalibrationLog(c.text, records, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::vector<CalibrationRecord> records;
    std::string error;
    // The two unchanged rows must parse; otherwise the refusals above could come from a fault in
    // the patterns themselves.
    ASSERT_TRUE(ParseCalibrationLog(header + good + reference, records, error)) << error;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].efficiency.has_value());
    EXPECT_FALSE(records[1].efficiency.has_value());
    EXPECT_FALSE(records[1].certified.has_value());
}

TEST(CalibrationLogText, NamesTheUserAndTheLocalTime)
{
    const passwd* user = getpwuid(geteuid());
    // getpwuid gives null for a user without an entry, which the next line would dereference.
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(LoginName(), user->pw_name);
    std::tm local {};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December. The minute 5 and second 9
    // check that single digits are padded to two.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 17;
    local.tm_min = 5;
    local.tm_sec = 9;
    // -1 lets mktime find out whether summer time applies. Left at 0, the text would be an hour
    // off in a zone that has it on that day.
    local.tm_isdst = -1;
    EXPECT_EQ(LocalTimeText(std::mktime(&local)), "2026-12-16 17:05:09");
}

// Three processes add 25 rows each, one call per row, so that their writes can interleave. No log
// exists when they start, so they also compete to create it with its header.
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
                // A child reports a refused append through its exit status, since a failed
                // expectation in it would not reach the parent's results.
                if (!AppendCalibrations(folder, { Record(std::to_string(p), i) }, error))
                    _exit(1);
            }
            _exit(0);
        }
    }
    // All children must have ended before the log is read, or rows still to come would be missing
    // from the count.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<CalibrationRecord> records;
    std::string error;
    ASSERT_EQ(ReadCalibrationLog(folder, records, error), LogState::Read) << error;
    // 3 times 25 makes 75 rows. A lost row lowers the count, and a torn one fails the read above
    // or the count here. The order of the rows is left open.
    EXPECT_EQ(records.size(), static_cast<std::size_t>(kPrograms * kEach));
}

} // namespace
