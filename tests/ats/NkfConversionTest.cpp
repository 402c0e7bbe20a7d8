#include "ats/NkfConversion.h"

#include "app/Folders.h"
#include "platform/ModalSeam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A measurement header with the remark 玄米の測定, as UTF-8 and as Shift-JIS.
const std::string kUtf8Text = "ATOMTEXSPECTRUM = VLM-1\nREMARK = "
                              "\xe7\x8e\x84\xe7\xb1\xb3\xe3\x81\xae\xe6\xb8\xac\xe5\xae\x9a"
                              "\nTIME = 600\n";
const std::string kShiftJisText = "ATOMTEXSPECTRUM = VLM-1\nREMARK = "
                                  "\x8c\xba\x95\xc4\x82\xcc\x91\xaa\x92\xe8"
                                  "\nTIME = 600\n";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class RecordingAnswerer : public platform::ModalAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        requests.push_back(request);
        return platform::IDOK;
    }
    std::vector<platform::MessageBoxRequest> requests;
};

// A work folder of its own with the converter linked in, and the process's
// current folder inside the temporary tree, so that a command smuggled in
// through a file name would leave its traces where the test looks.
class NkfConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedCurrent = fs::current_path();
        std::memcpy(m_savedWorkFolder, workFolder, sizeof workFolder);
        ASSERT_TRUE(m_tree.isValid());
        m_root = QFile::encodeName(m_tree.path()).toStdString();
        m_work = m_root + "/work/";
        fs::create_directory(m_work);
        fs::create_symlink(NKF_EXECUTABLE, m_work + "nkf");
        std::strcpy(workFolder, m_work.c_str());
        fs::current_path(m_root);
        platform::SetModalAnswerer(&m_answerer);
    }

    void TearDown() override
    {
        platform::SetModalAnswerer(nullptr);
        fs::current_path(m_savedCurrent);
        std::memcpy(workFolder, m_savedWorkFolder, sizeof workFolder);
    }

    // Writes text into folder/name (folder below the temporary tree) and
    // converts it into the work folder's output, as loading does.
    int Convert(const std::string& folder, const std::string& name, const std::string& text,
        ConversionFailure* failure = nullptr)
    {
        const fs::path source = fs::path(m_root) / folder / name;
        fs::create_directories(source.parent_path());
        WriteAll(source, text);
        return LaunchNKF(source.c_str(), Output().c_str(), failure);
    }

    std::string Output() const { return m_work + "_do_nkf.txt"; }
    std::string Marker() const { return m_work + "_do_nkf.ok"; }

    QTemporaryDir m_tree;
    std::string m_root;
    std::string m_work;
    RecordingAnswerer m_answerer;

private:
    char m_savedWorkFolder[kFolderPathSize];
    fs::path m_savedCurrent;
};

TEST_F(NkfConversionTest, ConvertsToShiftJisFromFolderWithBlanksAndJapanese)
{
    // 測定 データ/試料 1.ats
    ASSERT_EQ(0, Convert("\xe6\xb8\xac\xe5\xae\x9a \xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf",
                         "\xe8\xa9\xa6\xe6\x96\x99 1.ats", kUtf8Text));
    EXPECT_EQ(kShiftJisText, ReadAll(Output()));
    EXPECT_TRUE(m_answerer.requests.empty());
}

TEST_F(NkfConversionTest, LeavesScriptAndOutputButNoMarker)
{
    ASSERT_EQ(0, Convert("in", "a.ats", kUtf8Text));
    EXPECT_TRUE(fs::exists(m_work + "_do_nkf.sh"));
    EXPECT_TRUE(fs::exists(Output()));
    EXPECT_FALSE(fs::exists(Marker()));

    // Two lines: the converter from the work folder, then the marker.
    const std::string script = ReadAll(m_work + "_do_nkf.sh");
    EXPECT_EQ(2, std::count(script.begin(), script.end(), '\n'));
    EXPECT_THAT(script, ::testing::StartsWith("'" + m_work + "nkf' -s "));
    EXPECT_THAT(script, ::testing::EndsWith("\necho ok > '" + Marker() + "'\n"));

    // The next conversion replaces the same script and output.
    ASSERT_EQ(0, Convert("in", "b.ats", "TIME = 1\n"));
    EXPECT_EQ("TIME = 1\n", ReadAll(Output()));
}

struct HostileName {
    const char* label;
    const char* name;
};

void PrintTo(const HostileName& row, std::ostream* os)
{
    *os << row.label;
}

class HostileNameTest : public NkfConversionTest, public ::testing::WithParamInterface<HostileName> {};

TEST_P(HostileNameTest, ConvertsAndRunsNothing)
{
    ASSERT_EQ(0, Convert(GetParam().name, GetParam().name, kUtf8Text));
    EXPECT_EQ(kShiftJisText, ReadAll(Output()));
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        EXPECT_NE("pwned", entry.path().filename()) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    NkfConversion, HostileNameTest,
    ::testing::Values(HostileName{"SingleQuote", "it's 'quoted'.ats"},
                      HostileName{"DoubleQuote", "say \"hi\".ats"},
                      HostileName{"CommandSubstitution", "$(touch pwned).ats"},
                      HostileName{"Backquotes", "`touch pwned`.ats"},
                      HostileName{"QuoteThenCommand", "x'; touch pwned; '.ats"},
                      HostileName{"Newline", "two\nlines; touch pwned.ats"},
                      HostileName{"BackslashAndVariable", "back\\slash $HOME.ats"}),
    [](const ::testing::TestParamInfo<HostileName>& row) { return row.param.label; });

// A marker left by a timed-out conversion is removed before the launch; with
// no converter the script ends without a new one, and the conversion fails.
TEST_F(NkfConversionTest, StaleMarkerWithoutConverterFails)
{
    fs::remove(m_work + "nkf");
    WriteAll(Marker(), "ok\n");
    WriteAll(Output(), "stale\n");

    ConversionFailure failure = ConversionFailure::None;
    EXPECT_EQ(-1, Convert("in", "a.ats", kUtf8Text, &failure));
    EXPECT_EQ(ConversionFailure::ConverterMissing, failure);
    EXPECT_FALSE(fs::exists(Marker()));
    EXPECT_TRUE(m_answerer.requests.empty());
}

// A converter that is there but fails is told apart from a missing one.
TEST_F(NkfConversionTest, FailingConverterIsNotTakenForAMissingOne)
{
    fs::remove(m_work + "nkf");
    WriteAll(m_work + "nkf", "#!/bin/sh\nexit 3\n");
    fs::permissions(m_work + "nkf", fs::perms::owner_all);
    ConversionFailure failure = ConversionFailure::None;
    EXPECT_EQ(-1, Convert("in", "a.ats", kUtf8Text, &failure));
    EXPECT_EQ(ConversionFailure::ConverterFailed, failure);
}

TEST_F(NkfConversionTest, WithoutWorkFolderWritesNothing)
{
    workFolder[0] = '\0';
    const fs::path source = fs::path(m_root) / "in" / "a.ats";
    fs::create_directories(source.parent_path());
    WriteAll(source, kUtf8Text);

    ConversionFailure failure = ConversionFailure::None;
    EXPECT_EQ(-1, LaunchNKF(source.c_str(), "_do_nkf.txt", &failure));
    EXPECT_EQ(ConversionFailure::NoWorkFolder, failure);
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        entries.push_back(entry.path());
    EXPECT_THAT(entries, ::testing::UnorderedElementsAre(fs::path(m_root) / "in", source, fs::path(m_root) / "work",
                                                        fs::path(m_root) / "work" / "nkf"));
}

// Regression: a name starting with "-" reached nkf as options, and nkf read
// its empty standard input instead. Such names, relative to the current
// folder, convert like any other.
class LeadingDashTest : public NkfConversionTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(LeadingDashTest, ConvertsTheNamedFile)
{
    const std::string name = GetParam();
    fs::create_directories((fs::path(m_root) / name).parent_path());
    WriteAll(fs::path(m_root) / name, kUtf8Text);
    ASSERT_EQ(0, LaunchNKF(name.c_str(), Output().c_str()));
    EXPECT_EQ(kShiftJisText, ReadAll(Output()));
}

INSTANTIATE_TEST_SUITE_P(NkfConversion, LeadingDashTest,
    ::testing::Values("-x.ats", "--help.ats", "-s.ats", "-folder/a.ats"),
    [](const ::testing::TestParamInfo<const char*>& row) { return "Case" + std::to_string(row.index); });

// A marker that cannot be removed (a non-empty folder by that name resists
// even root) gives the third result; the loading step names it to the user.
struct StuckMarker {
    const char* label;
    bool beforeLaunch; // left from earlier, or made while converting
};

void PrintTo(const StuckMarker& row, std::ostream* os)
{
    *os << row.label;
}

class StuckMarkerTest : public NkfConversionTest, public ::testing::WithParamInterface<StuckMarker> {};

TEST_P(StuckMarkerTest, GivesTheThirdResult)
{
    if (GetParam().beforeLaunch) {
        fs::create_directories(Marker() + "/held");
    } else {
        // A converter that succeeds but leaves the marker path blocked.
        fs::remove(m_work + "nkf");
        WriteAll(m_work + "nkf", "#!/bin/sh\nmkdir -p \"$(dirname \"$0\")/_do_nkf.ok/held\"\n");
        fs::permissions(m_work + "nkf", fs::perms::owner_all);
    }

    EXPECT_EQ(kLaunchNKFMarkerKept, Convert("in", "a.ats", kUtf8Text));
    EXPECT_EQ(Marker(), NkfMarkerPath());
    EXPECT_TRUE(m_answerer.requests.empty());
    // Blocked from the start: nothing was launched.
    EXPECT_EQ(!GetParam().beforeLaunch, fs::exists(Output()));
}

INSTANTIATE_TEST_SUITE_P(NkfConversion, StuckMarkerTest,
                         ::testing::Values(StuckMarker{"LeftFromEarlier", true},
                                           StuckMarker{"MadeWhileConverting", false}),
                         [](const ::testing::TestParamInfo<StuckMarker>& row) { return row.param.label; });

// Regression: a conversion that gave up went on running and wrote into the
// next conversion's output. The stand-in converter notes its process group,
// sleeps past the timeout and then writes; by then its group must be gone,
// and the next conversion's output must stay that conversion's.
TEST_F(NkfConversionTest, TimedOutConverterIsEndedBeforeTheNextConversion)
{
    fs::remove(m_work + "nkf");
    WriteAll(m_work + "nkf",
        "#!/bin/sh\n"
        "cut -d' ' -f5 /proc/$$/stat > \"$(dirname \"$0\")/group\"\n"
        "sleep 6\n"
        "printf STALE\n");
    fs::permissions(m_work + "nkf", fs::perms::owner_all);

    const auto start = std::chrono::steady_clock::now();
    ConversionFailure failure = ConversionFailure::None;
    ASSERT_EQ(-1, Convert("in", "slow.ats", kUtf8Text, &failure));
    EXPECT_EQ(ConversionFailure::TimedOut, failure);
    const pid_t group = std::stoi(ReadAll(m_work + "group"));
    const bool gone = kill(-group, 0) == -1 && errno == ESRCH;
    EXPECT_TRUE(gone) << "stand-in group " << group << " still there";
    if (!gone)
        kill(-group, SIGKILL);

    fs::remove(m_work + "nkf");
    fs::create_symlink(NKF_EXECUTABLE, m_work + "nkf");
    ASSERT_EQ(0, Convert("in", "good.ats", kUtf8Text));
    EXPECT_EQ(kShiftJisText, ReadAll(Output()));
    // Past the moment the stand-in would have written.
    std::this_thread::sleep_until(start + std::chrono::seconds(7));
    EXPECT_EQ(kShiftJisText, ReadAll(Output()));
    EXPECT_FALSE(fs::exists(Marker()));
}

// Zombie processes whose parent is this process.
int ZombieChildren()
{
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %ld", &state, &parent) == 2 && state == 'Z'
            && parent == getpid())
            ++zombies;
    }
    return zombies;
}

// Reaped when it has become this process's child, watched otherwise.
void WaitForEnd(pid_t pid)
{
    if (waitpid(pid, nullptr, 0) == pid)
        return;
    while (kill(pid, 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Regression: after the time limit the group was killed and then waited for
// without end, so a converter stuck in the kernel (on a stalled network
// mount) froze the window for good. The stand-in leaves a group member that
// SIGKILL cannot end until the test lets it go. The conversion fails and
// returns while that member is still there; once it has ended, the next
// conversion reaps it, and no zombie is left.
TEST_F(NkfConversionTest, ConverterThatOutlivesTheKillIsReapedLater)
{
    fs::remove(m_work + "nkf");
    fs::create_symlink(HELD_CONVERTER, m_work + "nkf");
    ASSERT_EQ(-1, Convert("in", "stuck.ats", kUtf8Text));
    if (fs::exists(m_work + "untraceable"))
        GTEST_SKIP() << "processes cannot be traced here, so none can be held past SIGKILL";
    std::ifstream held(m_work + "held");
    pid_t group = 0;
    pid_t member = 0;
    pid_t holder = 0;
    ASSERT_TRUE(held >> group >> member >> holder) << "the stand-in did not start its member";
    EXPECT_EQ(0, kill(-group, 0)) << "the conversion returned only after the group had ended";

    WriteAll(m_work + "release", "");
    WaitForEnd(holder);
    fs::remove(m_work + "nkf");
    fs::create_symlink(NKF_EXECUTABLE, m_work + "nkf");
    ASSERT_EQ(0, Convert("in", "good.ats", kUtf8Text));
    EXPECT_EQ(kShiftJisText, ReadAll(Output()));
    EXPECT_TRUE(kill(-group, 0) == -1 && errno == ESRCH) << "group " << group << " still there";
    EXPECT_EQ(0, ZombieChildren());
}

TEST_F(NkfConversionTest, ShellOpenRefusesWhatItCannotStart)
{
    WriteAll(m_root + "/notes.txt", "echo ok > ran\n");
    EXPECT_EQ(-1, ShellOpen((m_root + "/missing.sh").c_str()));
    EXPECT_EQ(-1, ShellOpen((m_root + "/notes.txt").c_str()));
    EXPECT_FALSE(fs::exists(m_root + "/ran"));
}

} // namespace
