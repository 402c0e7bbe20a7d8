// A start whose work folder cannot be prepared: the test binary runs again
// from a program folder whose path is too long for the folder buffers, where
// the preparation fails for every user, root included.
#include "ScriptedAnswerer.h"

#include "app/Folders.h"
#include "settings/PrefRecord.h"
#include "ui/CTesseloDlg.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kChildVariable[] = "VELLUMIR_TEST_WITHOUT_WORK_FOLDER";
constexpr char kInitFailedMessage[] = "Vellumirの初期化に失敗しました。";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Files that would be read or written if the empty work folder led to the
// current directory; the start must leave them as they are.
const std::vector<std::pair<const char*, std::string>> kBait = {
    { "Vellumir.pref", std::string(84, '\x01') },
    { "work/Vellumir.pref", std::string(84, '\x01') },
};

// Runs in the child, from the long program folder, in a current directory
// holding the bait.
void StartWithoutWorkFolder()
{
    ScriptedAnswerer answerer;
    const platform::ScopedModalAnswerer scope(answerer);
    SetPrefDefaults();
    const PrefRecord defaults = prefRecord;
    {
        CTesseloDlg dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(workFolder[0], '\0');
        ASSERT_EQ(answerer.messages.size(), 1u);
        // The message names the folder and the system's reason.
        const std::string& text = answerer.messages[0].text;
        EXPECT_EQ(0u, text.rfind(std::string(kInitFailedMessage) + "\n\n/", 0)) << text;
        EXPECT_NE(std::string::npos, text.find(std::string("/work: ") + std::strerror(ENAMETOOLONG))) << text;
        EXPECT_EQ(answerer.messages[0].icon, platform::MessageIcon::Stop);
        EXPECT_EQ(0, std::memcmp(&defaults, &prefRecord, sizeof prefRecord)) << "the defaults stand";
        for (int id : { 1016, 1017, 1005, 1018 })
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(id))->isChecked()) << id;
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1030))->isChecked());

        qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1030))->click(); // a change saves
        dlg.EndDialog(platform::IDCANCEL); // and so does the end
        EXPECT_EQ(answerer.messages.size(), 1u) << "a save without a work folder is skipped silently";
    }
    for (const auto& [name, bytes] : kBait)
        EXPECT_EQ(bytes, ReadAll(name)) << name;
}

TEST(MainWindowStartUpTest, WithoutWorkFolderShowsTheMessageKeepsTheDefaultsAndSavesNothing)
{
    if (std::getenv(kChildVariable) != nullptr) {
        StartWithoutWorkFolder();
        return;
    }

    std::string pattern = (fs::temp_directory_path() / "vellumir-start-XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    const fs::path root = pattern;
    fs::path program = root;
    while (program.string().size() < kFolderPathSize)
        program /= std::string(60, 'p');
    fs::create_directories(program);
    const fs::path executable = program / "vellumir_gui_tests";
    std::error_code linked;
    fs::create_hard_link(fs::read_symlink("/proc/self/exe"), executable, linked);
    if (linked)
        fs::copy_file(fs::read_symlink("/proc/self/exe"), executable);
    const fs::path current = root / "current";
    fs::create_directories(current / "work");
    for (const auto& [name, bytes] : kBait)
        std::ofstream(current / name, std::ios::binary) << bytes;

    // Everything the child needs is made before the fork: between fork and
    // exec it only changes folder.
    const std::string marker = std::string(kChildVariable) + "=1";
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.push_back(*variable);
    environment.push_back(const_cast<char*>(marker.c_str()));
    environment.push_back(nullptr);
    const std::string filter = "--gtest_filter=MainWindowStartUpTest.*";
    char* const arguments[]
        = { const_cast<char*>(executable.c_str()), const_cast<char*>(filter.c_str()), nullptr };
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(current.c_str()) == 0)
            execve(executable.c_str(), arguments, environment.data());
        _exit(127);
    }
    int status = -1;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start from " << program;
    EXPECT_EQ(1, std::distance(fs::directory_iterator(program), fs::directory_iterator()))
        << "nothing beside the executable";
    fs::remove_all(root);
}

} // namespace
