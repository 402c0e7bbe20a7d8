// Settings files (and the view, recent-files and last-folder files) that
// are no regular files: a FIFO, a folder, a socket, a device, a file whose
// reading fails. Reading one never waits and counts as
// a damaged file; saving creates or renames nothing beside it, except that a
// link to /dev/null switches saving off without a failure.
#include "app/Folders.h"
#include "settings/LastFolder.h"
#include "settings/PrefRecord.h"
#include "settings/RecentFiles.h"
#include "settings/ViewFile.h"
#include "spectrum/CaseName.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/Smoothing.h"
#include "spectrum/WindowDefFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFiles[] = { "Vellumir.pref", "ATSFilterDef.txt", kWindowDefFileName,
    kEfficiencyDefFileName, "Vellumir.view", "RecentFiles.txt", "LastFolder.txt" };

bool MakeFifo(const fs::path& at) { return mkfifo(at.c_str(), 0644) == 0; }

bool MakeFolder(const fs::path& at) { return fs::create_directory(at); }

bool MakeSocket(const fs::path& at)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    const bool bound = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return bound;
}

// Our own device node with the numbers of a system device, so that a save
// that wrongly renames over it replaces nothing outside the test's folder.
bool MakeDeviceLike(const fs::path& at, const char* device)
{
    struct stat system;
    return stat(device, &system) == 0 && mknod(at.c_str(), S_IFCHR | 0666, system.st_rdev) == 0;
}

// A regular file whose reading fails at once (EIO at address 0).
bool MakeReadError(const fs::path& at)
{
    fs::create_symlink("/proc/self/mem", at);
    return true;
}

struct Kind {
    const char* name;
    bool (*make)(const fs::path& at); // false: cannot be made here
    bool saveDropped; // saving is off: 0, and nothing written anywhere; otherwise -1
};

const Kind kKinds[] = {
    { "Fifo", MakeFifo, false },
    { "Folder", MakeFolder, false },
    { "Socket", MakeSocket, false },
    { "NullDevice", [](const fs::path& at) { return MakeDeviceLike(at, "/dev/null"); }, true },
    { "ZeroDevice", [](const fs::path& at) { return MakeDeviceLike(at, "/dev/zero"); }, false },
};

std::ostream& operator<<(std::ostream& out, const Kind& kind) { return out << kind.name; }

// A regular file whose reading fails is only read: saving would write into
// the process's own memory.
const Kind kReadError = { "ReadError", MakeReadError, false };

// Every entry of the folder with its kind, a link with its target.
std::vector<std::string> Tree(const fs::path& folder)
{
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        std::string line
            = entry.path().filename().string() + " " + std::to_string(static_cast<int>(status.type()));
        if (status.type() == fs::file_type::symlink)
            line += " -> " + fs::read_symlink(entry.path()).string();
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Each settings file in a fresh work folder is a link to "thing", one of the
// kinds above.
class SettingsFileKindTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vellumir-kind-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        folder = pattern;
        std::memcpy(savedWorkFolder, workFolder, sizeof workFolder);
        std::strcpy(workFolder, (folder.string() + "/").c_str());
        if (!GetParam().make(folder / "thing"))
            GTEST_SKIP() << "cannot make a " << GetParam().name << " here";
        for (const char* name : kSettingsFiles)
            fs::create_symlink("thing", folder / name);
        lstat((folder / "thing").c_str(), &thing);
    }

    void TearDown() override
    {
        std::memcpy(workFolder, savedWorkFolder, sizeof workFolder);
        fs::remove_all(folder);
    }

    fs::path folder;
    struct stat thing { };
    char savedWorkFolder[kFolderPathSize];
};

// What each reader made of the file, as bits of a child's exit status.
enum ReadOutcome {
    PrefKeptDefaults = 1,
    FilterDamaged = 2,
    WindowsDamaged = 4,
    EfficienciesDamaged = 8,
    ViewKeptDefault = 16,
    NoRecentFiles = 32,
    NoLastFolder = 64,
};

int ReadEverySettingsFile()
{
    int outcome = 0;
    SetPrefDefaults();
    const PrefRecord defaults = prefRecord;
    ReadPrefFile(workFolder);
    if (std::memcmp(&defaults, &prefRecord, sizeof prefRecord) == 0)
        outcome |= PrefKeptDefaults;
    int values[kFilterDefValueCount];
    if (ReadFilterDef(workFolder, values) == -1)
        outcome |= FilterDamaged;
    EnergyWindow windows[kNuclideLineCount];
    EnergyWindow defaultWindows[kNuclideLineCount];
    SetDefaultWindows(defaultWindows);
    if (ReadWindowDef(workFolder, windows) == -1 && std::memcmp(windows, defaultWindows, sizeof windows) == 0)
        outcome |= WindowsDamaged;
    EfficiencyTable efficiencies;
    if (ReadEfficiencyDef(workFolder, efficiencies) == -1)
        outcome |= EfficienciesDamaged;
    if (!ReadViewLogScale(ViewFilePath(workFolder)))
        outcome |= ViewKeptDefault;
    if (ReadRecentFiles(RecentFilesPath(workFolder)).empty())
        outcome |= NoRecentFiles;
    if (LastFolder(workFolder).empty())
        outcome |= NoLastFolder;
    return outcome;
}

class SettingsFileReadTest : public SettingsFileKindTest { };
class SettingsFileSaveTest : public SettingsFileKindTest { };

TEST_P(SettingsFileReadTest, CountsAsDamagedWithoutWaiting)
{
    // In a child that a timer ends, so that a reader that would wait for
    // ever fails the test instead of hanging it.
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(ReadEverySettingsFile());
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "a reader hung or crashed: signal " << WTERMSIG(status);
    const int outcome = WEXITSTATUS(status);
    EXPECT_TRUE(outcome & PrefKeptDefaults);
    EXPECT_TRUE(outcome & FilterDamaged);
    EXPECT_TRUE(outcome & WindowsDamaged);
    EXPECT_TRUE(outcome & EfficienciesDamaged);
    EXPECT_TRUE(outcome & ViewKeptDefault);
    EXPECT_TRUE(outcome & NoRecentFiles);
    EXPECT_TRUE(outcome & NoLastFolder);
}

TEST_P(SettingsFileSaveTest, CreatesAndRenamesNothingBesideIt)
{
    const std::vector<std::string> before = Tree(folder);
    SetPrefDefaults();
    EnergyWindow windows[kNuclideLineCount];
    SetDefaultWindows(windows);

    const int expected = GetParam().saveDropped ? 0 : -1;
    EXPECT_EQ(expected, WritePrefFile(workFolder));
    EXPECT_EQ(expected, WriteWindowDef(workFolder, windows));
    EXPECT_EQ(expected, WriteEfficiencyDef(workFolder, EfficiencyTable {}));

    EXPECT_EQ(before, Tree(folder));
    struct stat after;
    ASSERT_EQ(0, lstat((folder / "thing").c_str(), &after));
    EXPECT_EQ(thing.st_mode, after.st_mode);
    EXPECT_EQ(thing.st_rdev, after.st_rdev);
    EXPECT_EQ(thing.st_ino, after.st_ino);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileReadTest,
    ::testing::Values(kKinds[0], kKinds[1], kKinds[2], kKinds[3], kKinds[4], kReadError), CaseName());
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileSaveTest, ::testing::ValuesIn(kKinds), CaseName());

} // namespace
