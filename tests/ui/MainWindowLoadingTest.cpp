// Loading and its failures: wrong names, damaged files, a failing converter,
// paths that are no regular files, a marker that cannot be removed, and the
// cursor while a box is up.
#include "CursorWatchingAnswerer.h"
#include "MainWindowTestBase.h"

#include "ats/NkfConversion.h"

#include <QGuiApplication>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

using platform::MessageIcon;

constexpr char kOpenFailedMessage[] = "atsファイルの読み込みに失敗しました。[fopen]";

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
    const char* message;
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
    return WriteMeasurement(path.string(), Measurement()) ? path : fs::path();
}

const FailedLoad kFailedLoads[] = {
    { "wrong extension", [](const fs::path& f) { return Written(f / "spectrum.txt", "x"); },
        "atsファイルのみ読めます。", false },
    { "no extension", [](const fs::path& f) { return Written(f / "spectrum", "x"); },
        "atsファイルのみ読めます。", false },
    { "header only",
        [](const fs::path& f) { return Written(f / "header.ats", "TIME = 60\r\nGEOMETRY = 1\r\n"); },
        "atsファイルからの情報取得に失敗しました。[GetATSInfo]", true },
    { "converter fails", [](const fs::path& f) { return WithConverter(f / "a.ats", kFailingConverter); },
        "atsファイルからの情報取得に失敗しました。[LaunchNKF]", true },
    { "converter writes nothing",
        [](const fs::path& f) { return WithConverter(f / "b.ats", kConverterWithoutOutput); },
        kOpenFailedMessage, true },
    // Regression: a FIFO, a device or a folder went to the converter; the
    // window froze, and nkf then blocked for good or wrote without end.
    // Each is refused, as a missing file is, before any process starts.
    { "fifo",
        [](const fs::path& f) {
            mkfifo((f / "fifo.ats").c_str(), 0600);
            return f / "fifo.ats";
        },
        kOpenFailedMessage, false },
    { "link to a device",
        [](const fs::path& f) {
            fs::create_symlink("/dev/zero", f / "zero.ats");
            return f / "zero.ats";
        },
        kOpenFailedMessage, false },
    { "folder",
        [](const fs::path& f) {
            fs::create_directory(f / "folder.ats");
            return f / "folder.ats";
        },
        kOpenFailedMessage, false },
    { "missing", [](const fs::path& f) { return f / "missing.ats"; }, kOpenFailedMessage, false },
};

// Each failure tells the user on the main window with the stop icon and
// changes neither the slot, nor the channel count, nor the panel.
TEST_F(MainWindowLoadingTest, FailedLoadsChangeNothing)
{
    Measurement first;
    first.risingChannels = 400;
    const std::string firstPath = MakeFile("first.ats", first);
    const fs::path folder = fs::path(firstPath).parent_path();
    ChooseFile(1, firstPath);
    ASSERT_EQ(Window().m_nChannels, 400);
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
        EXPECT_EQ(answerer.messages[0].text, c.message) << c.name;
        EXPECT_EQ(answerer.messages[0].icon, MessageIcon::Stop) << c.name;
        EXPECT_EQ(answerer.messages[0].owner, &Window()) << c.name;
        EXPECT_EQ(c.converts, fs::exists(Script())) << c.name << ": whether a conversion was started";
        EXPECT_EQ(Window().m_nChannels, 400) << c.name;
        EXPECT_EQ(Window().m_slot1.time, 3600) << c.name;
        EXPECT_EQ(Text(1013), panel) << c.name;
    }

    // Cancelling the file dialog changes nothing and shows nothing.
    answerer.messages.clear();
    Click(1010);
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(Window().m_slot2.loaded, 0);
}

// A link to a measurement file is followed.
TEST_F(MainWindowLoadingTest, LinkToAMeasurementFileIsFollowed)
{
    Measurement second;
    second.risingChannels = 300;
    const fs::path file = MakeFile("second.ats", second);
    fs::create_symlink(file, file.parent_path() / "link.ats");
    ChooseFile(2, (file.parent_path() / "link.ats").string());
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(Window().m_slot2.loaded, 1);
    EXPECT_EQ(Window().m_nChannels, 300);
}

// The conversion step cannot remove its marker: the load stops with a
// message naming the file, on the main window.
TEST_F(MainWindowLoadingTest, MarkerThatCannotBeRemovedIsNamedOnTheMainWindow)
{
    const std::string marker = NkfMarkerPath();
    fs::create_directories(marker + "/held"); // a non-empty folder resists even root
    ChooseFile(1, MakeFile("a.ats"));
    fs::remove_all(marker);

    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text,
        "作業ファイル「" + marker + "」を削除できなかったため、読み込みを中止しました。[LaunchNKF]");
    EXPECT_EQ(answerer.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(answerer.messages[0].owner, &Window());
    EXPECT_EQ(Window().m_slot1.loaded, 0);
}

// A lock file that cannot be used (a folder here; a link or another user's
// file alike) is named with the system's reason, not blamed on the file.
TEST_F(MainWindowLoadingTest, UnusableLockFileIsNamedWithItsReason)
{
    const std::string lock = std::string(workFolder) + "_do_nkf.lock";
    fs::remove(lock);
    fs::create_directory(lock);
    ChooseFile(1, MakeFile("a.ats"));
    fs::remove(lock);

    ASSERT_EQ(answerer.messages.size(), 1u);
    EXPECT_EQ(answerer.messages[0].text,
        "作業ファイル「" + lock + "」を使えないため、読み込みを中止しました。(" + std::strerror(EISDIR)
            + ")[LaunchNKF]");
    EXPECT_EQ(Window().m_slot1.loaded, 0);
}

// Regression: the busy cursor stayed over the loading messages while they
// waited for OK. A notice in the middle of a load and a failure both show
// the normal cursor, and no busy cursor is left once the load is over.
TEST_F(MainWindowLoadingTest, MessageBoxesDuringALoadShowTheNormalCursor)
{
    CursorWatchingAnswerer watching;
    const platform::ScopedModalAnswerer scope(watching);
    Measurement unfamiliar;
    unfamiliar.calibrationHeader = 1024;
    watching.chosenFiles = { MakeFile("unfamiliar.ats", unfamiliar), MakeFile("notes.txt") };
    Click(1009);
    Click(1010);

    ASSERT_EQ(watching.messages.size(), 2u);
    EXPECT_EQ(watching.messages[1].text, "atsファイルのみ読めます。");
    // Two file dialogs, each followed by its message.
    EXPECT_EQ(watching.busyWhileShown, (std::vector<bool> { false, false, false, false }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Window().m_slot1.loaded, 1);
}

} // namespace
