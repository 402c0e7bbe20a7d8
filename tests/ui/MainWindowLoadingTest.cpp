// Loading as on a real desktop: paths that are no regular files, a marker
// that cannot be removed, and the cursor while a box is up.
#include "MainWindowTestBase.h"

#include "ats/NkfConversion.h"

#include <QGuiApplication>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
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

// Regression: a FIFO, a device or a folder went to the converter; the window
// froze, and nkf then blocked for good or wrote without end. Each is refused
// at once, as a missing file is, before any process starts.
TEST_F(MainWindowLoadingTest, WhatIsNoRegularFileIsRefusedAtOnce)
{
    Measurement first;
    first.risingChannels = 400;
    const std::string firstPath = MakeFile("first.ats", first);
    const fs::path folder = fs::path(firstPath).parent_path();
    ChooseFile(1, firstPath);
    ASSERT_EQ(Window().m_nChannels, 400);
    const std::string panel = Text(1013);

    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make;
    } cases[] = {
        { "fifo.ats", [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; } },
        { "zero.ats",
            [](const fs::path& p) {
                fs::create_symlink("/dev/zero", p);
                return true;
            } },
        { "folder.ats", [](const fs::path& p) { return fs::create_directory(p); } },
        { "missing.ats", [](const fs::path&) { return true; } },
    };
    for (const auto& c : cases) {
        const fs::path path = folder / c.name;
        ASSERT_TRUE(c.make(path)) << c.name;
        std::remove(Script().c_str());
        answerer.messages.clear();

        const auto start = std::chrono::steady_clock::now();
        ChooseFile(1, path.string());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        ASSERT_EQ(answerer.messages.size(), 1u) << c.name;
        EXPECT_EQ(answerer.messages[0].text, kOpenFailedMessage) << c.name;
        EXPECT_EQ(answerer.messages[0].icon, MessageIcon::Stop) << c.name;
        EXPECT_EQ(answerer.messages[0].owner, &Window()) << c.name;
        EXPECT_LT(elapsed.count(), 1.0) << c.name;
        EXPECT_FALSE(fs::exists(Script())) << c.name << ": a conversion was started";
        EXPECT_EQ(Window().m_nChannels, 400) << c.name;
        EXPECT_EQ(Text(1013), panel) << c.name;
    }

    // A link to a measurement file is followed.
    Measurement second;
    second.risingChannels = 300;
    fs::create_symlink(MakeFile("second.ats", second), folder / "link.ats");
    answerer.messages.clear();
    ChooseFile(2, (folder / "link.ats").string());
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

// Records whether a busy cursor was up while each message box was shown.
class CursorWatchingAnswerer : public ScriptedAnswerer {
public:
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        busyWhileShown.push_back(QGuiApplication::overrideCursor() != nullptr);
        return ScriptedAnswerer::AnswerMessageBox(request);
    }
    std::vector<bool> busyWhileShown;
};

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
    EXPECT_EQ(watching.busyWhileShown, (std::vector<bool> { false, false }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Window().m_slot1.loaded, 1);
}

} // namespace
