// Loading and its failures: wrong names, empty files and other kinds of
// document, damaged files, a failing converter, paths that are no regular
// files, a marker that cannot be removed, and the cursor while a box is up.
#include "CursorWatchingAnswerer.h"
#include "MainWindowTestBase.h"

#include "ats/ConversionLock.h"
#include "ats/NkfConversion.h"
#include "ui/FolderStep.h"

#include <QGuiApplication>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

using platform::MessageIcon;

constexpr char kNotRegular[] = "は通常のファイルではないため読めません。";
constexpr char kFolder[] = "はフォルダです。";
constexpr char kNoBlock[] = "をatsファイルとして読めませんでした。チャネルごとの値のブロック（SPECTRなど）がありません。";

class MainWindowLoadingTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        Start();
    }

    std::string Script() const { return std::string(workFolder) + "_do_nkf.sh"; }
};

// Stand-ins for nkf: one that fails (the marker never appears) and one that
// succeeds after removing the output its redirection has just made.
constexpr char kFailingConverter[] = "#!/bin/sh\nexit 1\n";
constexpr char kConverterWithoutOutput[] = "#!/bin/sh\nrm -f \"$(dirname \"$0\")/_do_nkf.txt\"\n";

struct FailedLoad {
    const char* name;
    // Makes the file to load in folder (and may replace the converter); its path.
    std::function<fs::path(const fs::path& folder)> make;
    const char* message; // part of the message
    bool converts; // a conversion is started before the failure
};

fs::path Written(const fs::path& path, const char* bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

fs::path WithConverter(const fs::path& path, const char* script)
{
    const std::string nkf = std::string(workFolder) + "nkf";
    fs::remove(nkf); // the link, never the converter it names
    Written(nkf, script);
    fs::permissions(nkf, fs::perms::owner_all);
    return WriteMeasurement(path.string(), AtsFile()) ? path : fs::path();
}

const FailedLoad kFailedLoads[] = {
    { "wrong extension", [](const fs::path& f) { return Written(f / "spectrum.txt", "x"); },
        "は読める形式の測定ファイルではありません。", false },
    { "no extension", [](const fs::path& f) { return Written(f / "spectrum", "x"); },
        "は読める形式の測定ファイルではありません。", false },
    { "header only",
        [](const fs::path& f) { return Written(f / "header.ats", "TIME = 60\r\nGEOMETRY = 1\r\n"); },
        kNoBlock, true },
    { "empty", [](const fs::path& f) { return Written(f / "empty.ats", ""); },
        "/empty.ats」は空のファイルです。", true },
    { "another kind of document",
        [](const fs::path& f) { return Written(f / "report.ats", "%PDF-1.4\n%\n"); },
        "/report.ats」はPDF文書で、測定ファイルではありません。", true },
    { "converter fails", [](const fs::path& f) { return WithConverter(f / "a.ats", kFailingConverter); },
        "/a.ats」を読み込めませんでした。変換プログラム nkf が変換に失敗しました。", true },
    { "converter writes nothing",
        [](const fs::path& f) { return WithConverter(f / "b.ats", kConverterWithoutOutput); },
        "/b.ats」を読み込めませんでした。変換プログラム nkf が何も出力しませんでした。", true },
    // Regression: a FIFO, a device or a folder went to the converter; the
    // window froze, and nkf then blocked for good or wrote without end.
    // Each is refused, as a missing file is, before any process starts.
    { "fifo",
        [](const fs::path& f) {
            mkfifo((f / "fifo.ats").c_str(), 0600);
            return f / "fifo.ats";
        },
        kNotRegular, false },
    { "link to a device",
        [](const fs::path& f) {
            fs::create_symlink("/dev/zero", f / "zero.ats");
            return f / "zero.ats";
        },
        kNotRegular, false },
    { "folder",
        [](const fs::path& f) {
            fs::create_directory(f / "folder.ats");
            return f / "folder.ats";
        },
        kFolder, false },
    { "missing", [](const fs::path& f) { return f / "missing.ats"; }, "を開けませんでした", false },
};

// Each failure tells the user on the main window with the stop icon and
// changes neither the slot, nor the channel count, nor the panel.
TEST_F(MainWindowLoadingTest, FailedLoadsChangeNothing)
{
    AtsFile first;
    first.risingChannels = 400;
    const std::string firstPath = MakeFile("first.ats", first);
    const fs::path folder = fs::path(firstPath).parent_path();
    ChooseFile(1, firstPath);
    ASSERT_EQ(ChannelCount(*Window().m_slot1), 400);
    const std::string panel = Text(1013);
    const std::string nkf = std::string(workFolder) + "nkf";

    for (const FailedLoad& c : kFailedLoads) {
        fs::remove(nkf);
        fs::create_symlink(NKF_EXECUTABLE, nkf);
        const fs::path path = c.make(folder);
        ASSERT_FALSE(path.empty()) << c.name;
        std::remove(Script().c_str());
        answerer.messages.clear();

        ChooseFile(1, path.string());

        ASSERT_EQ(answerer.messages.size(), 1u) << c.name;
        EXPECT_NE(answerer.messages[0].text.find(c.message), std::string::npos)
            << c.name << ": " << answerer.messages[0].text;
        EXPECT_EQ(answerer.messages[0].icon, MessageIcon::Stop) << c.name;
        EXPECT_EQ(answerer.messages[0].owner, &Window()) << c.name;
        EXPECT_EQ(c.converts, fs::exists(Script())) << c.name << ": whether a conversion was started";
        EXPECT_EQ(ChannelCount(*Window().m_slot1), 400) << c.name;
        EXPECT_EQ(Window().m_slot1->ats->time, 3600) << c.name;
        EXPECT_EQ(Text(1013), panel) << c.name;
    }

    // Cancelling the file dialog changes nothing and shows nothing.
    answerer.messages.clear();
    Click(1010);
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(Window().m_slot2.has_value(), false);
}

// A link to a measurement file is followed.
TEST_F(MainWindowLoadingTest, LinkToAMeasurementFileIsFollowed)
{
    AtsFile second;
    second.risingChannels = 300;
    const fs::path file = MakeFile("second.ats", second);
    fs::create_symlink(file, file.parent_path() / "link.ats");
    ChooseFile(2, (file.parent_path() / "link.ats").string());
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(Window().m_slot2.has_value(), true);
    EXPECT_EQ(ChannelCount(*Window().m_slot2), 300);
}

// The conversion step cannot remove its marker: the load stops with a
// message naming the file, on the main window.
TEST_F(MainWindowLoadingTest, MarkerThatCannotBeRemovedIsNamedOnTheMainWindow)
{
    const std::string marker = NkfMarkerPath();
    fs::create_directories(marker + "/held"); // a non-empty folder resists even root
    const std::string file = MakeFile("a.ats");
    ChooseFile(1, file);
    fs::remove_all(marker);

    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text,
        "作業ファイル「" + marker + "」を削除できなかったため、「" + file + "」の読み込みを中止しました。");
    EXPECT_EQ(answerer.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(answerer.messages[0].owner, &Window());
    EXPECT_EQ(Window().m_slot1.has_value(), false);
}

// A lock file that cannot be used (a folder here; a link or another user's
// file alike) is named with the system's reason, not blamed on the file.
TEST_F(MainWindowLoadingTest, UnusableLockFileIsNamedWithItsReason)
{
    const std::string lock = std::string(workFolder) + "_do_nkf.lock";
    fs::remove(lock);
    fs::create_directory(lock);
    const std::string file = MakeFile("a.ats");
    ChooseFile(1, file);
    fs::remove(lock);

    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text,
        "作業ファイル「" + lock + "」を使えないため、「" + file + "」の読み込みを中止しました。（"
            + std::strerror(EISDIR) + "）");
    EXPECT_EQ(Window().m_slot1.has_value(), false);
}

// Regression: the busy cursor stayed over the loading messages while they
// waited for OK. A notice in the middle of a load and a failure both show
// the normal cursor, and no busy cursor is left once the load is over.
TEST_F(MainWindowLoadingTest, MessageBoxesDuringALoadShowTheNormalCursor)
{
    CursorWatchingAnswerer watching;
    const platform::ScopedModalAnswerer scope(watching);
    AtsFile unfamiliar;
    unfamiliar.calibrationHeader = 1024;
    const fs::path unfamiliarFile = MakeFile("unfamiliar.ats", unfamiliar);
    const fs::path notes = Written(unfamiliarFile.parent_path() / "notes.txt", "not a measurement\n");
    watching.chosenFiles = { unfamiliarFile.string(), notes.string() };
    Click(1009);
    Click(1010);

    ASSERT_EQ(watching.messages.size(), 2u);
    EXPECT_NE(watching.messages[1].text.find("は読める形式の測定ファイルではありません。"), std::string::npos);
    // Two file dialogs, each followed by its message.
    EXPECT_EQ(watching.busyWhileShown, (std::vector<bool> { false, false, false, false }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Window().m_slot1.has_value(), true);
}

// Notes for every message box whether the work folder's conversion lock
// was free while it was up.
class LockProbingAnswerer : public ScriptedAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        ConversionLock probe;
        lockFree.push_back(
            probe.Acquire(std::string(workFolder) + "_do_nkf.lock", std::chrono::steady_clock::now()));
        return ScriptedAnswerer::AnswerMessageBox(request);
    }
    std::vector<bool> lockFree;
};

// Regression: the unfamiliar-kind notice and the failure messages were shown
// while the conversion lock was held, so another window on the same work
// folder waited on the user's answer and then blamed a good file. The lock
// covers only conversion and reading: it is free whenever a box is up, by
// the file buttons and when stepping through a folder alike.
TEST_F(MainWindowLoadingTest, NoBoxIsShownWhileTheConversionLockIsHeld)
{
    LockProbingAnswerer probing;
    const platform::ScopedModalAnswerer scope(probing);
    AtsFile unfamiliar;
    unfamiliar.calibrationHeader = 1024;
    const fs::path first = MakeFile("a1.ats", unfamiliar);
    const fs::path damaged = Written(first.parent_path() / "a2.ats", "ATOMTEXSPECTRUM = x\r\nSPECTR = \r\n12x4\r\n");
    MakeFile("a3.ats");
    probing.chosenFiles = { first.string(), damaged.string() };
    Click(1009); // the notice
    Click(1010); // the damaged file's message
    // Past a2 to a3, its message again.
    ASSERT_EQ(StepThroughFolder(Window(), 1, StepDirection::Next), StepResult::Stepped);
    EXPECT_EQ(probing.lockFree, (std::vector<bool> { true, true, true }));
    EXPECT_EQ(Window().m_slot1->ats->identifier, "VLM-0001");
}

} // namespace
