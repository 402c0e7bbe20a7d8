// Window tests need a QApplication before any widget exists; failures reach
// the exit code through RUN_ALL_TESTS.
#include "PrivateProgramFolder.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Qt's dialogs keep what they remember in the user's home and configuration
// folder; the tests get a home of their own, made before Qt reads those
// paths and removed at the end.
class TemporaryHome {
public:
    TemporaryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellumir-home-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        setenv("HOME", m_folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_folder / ".config").c_str(), 1);
    }
    ~TemporaryHome()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    bool Ready() const { return !m_folder.empty(); }
    const std::filesystem::path& Folder() const { return m_folder; }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    std::filesystem::path m_folder;
};

// The offscreen screen: 1920 x 1080 unless VELLUMIR_TEST_SCREEN says
// "WIDTHxHEIGHT" (the small-screen tests run so). Returns the platform
// argument that selects it, its configuration written into folder.
std::string OffscreenPlatform(const std::filesystem::path& folder)
{
    int width = 1920;
    int height = 1080;
    if (const char* size = std::getenv("VELLUMIR_TEST_SCREEN"))
        std::sscanf(size, "%dx%d", &width, &height);
    const std::filesystem::path config = folder / "offscreen-screen.json";
    std::FILE* file = std::fopen(config.c_str(), "w");
    if (file == nullptr)
        return "offscreen";
    std::fprintf(file,
        "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": %d, \"height\": %d, "
        "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0}]}\n",
        width, height);
    std::fclose(file);
    return "offscreen:configfile=" + config.string();
}

} // namespace

int main(int argc, char* argv[])
{
    const int privateRun = private_program_folder::RunFromPrivateProgramFolder(argv);
    if (privateRun != -1)
        return privateRun;
    const TemporaryHome home; // outlives the application
    if (!home.Ready()) {
        std::perror("a temporary home for the tests");
        return 1;
    }
    // Deterministic pictures, no display needed.
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(OffscreenPlatform(home.Folder())));
    QApplication app(argc, argv);
    platform::RegisterFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    private_program_folder::FreshenWorkFolderBeforeEachTest();
    return RUN_ALL_TESTS();
}
