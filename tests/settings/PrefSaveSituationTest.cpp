// A run (start, change, save) over preference files as a real account meets
// them: other owners, folders we may not write, links, leftovers of a killed
// save. Cases that need a second user save as "nobody" in a child process
// when the tests run as root.
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "app/Folders.h"
#include "settings/FileReplace.h"
#include "settings/PrefRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <ostream>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const Bytes kOldFile(84, 0x5A);

// Every entry below folder, sorted, a link shown with its target.
std::vector<std::string> Tree(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink())
            name += " -> " + fs::read_symlink(entry.path()).string();
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A record that differs from the old file in every byte.
PrefRecord ChangedRecord()
{
    PrefRecord record;
    for (size_t i = 0; i < sizeof record; ++i)
        reinterpret_cast<unsigned char*>(&record)[i] = static_cast<unsigned char>(3 * i + 1);
    return record;
}

// One run of the program as far as the file is concerned.
int StartChangeAndSave()
{
    ReadPrefFile(workFolder);
    prefRecord = ChangedRecord();
    return WritePrefFile(workFolder);
}

// The same run as another user, in a child process that gives up root.
int StartChangeAndSaveAs(const passwd& user)
{
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped
            = setgroups(0, nullptr) == 0 && setgid(user.pw_gid) == 0 && setuid(user.pw_uid) == 0;
        _exit(dropped ? (StartChangeAndSave() == 0 ? 0 : 1) : 2);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return 2; // the run itself could not be made
    return WEXITSTATUS(status) == 0 ? 0 : -1;
}

enum class Saver {
    Us,
    Nobody, // needs root to become nobody; skipped otherwise
    NobodyIfRoot, // as root the folder's rules would not bind us
};

struct Place {
    fs::path folder;
    fs::path prefPath;
    bool nobodySaves;
    uid_t nobodyUid;
};

struct Situation {
    const char* name;
    Saver saver;
    void (*prepare)(const Place& place);
    int result;
    const char* savedFile; // relative to the folder
    bool holdsNewRecord;
    std::vector<std::string> tree;
    rlim_t fileSizeLimit = 0; // the largest file the save may write; 0: no limit
};

std::ostream& operator<<(std::ostream& out, const Situation& situation) { return out << situation.name; }

class PrefSaveSituationTest : public ::testing::TestWithParam<Situation> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vellumir-save-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        place.folder = pattern;
        place.prefPath = place.folder / "Vellumir.pref";
        std::memcpy(savedWorkFolder, workFolder, sizeof workFolder);
        const std::string work = place.folder.string() + "/";
        ASSERT_LT(work.size(), sizeof workFolder);
        std::strcpy(workFolder, work.c_str());
        SetPrefDefaults();
    }

    void TearDown() override
    {
        std::memcpy(workFolder, savedWorkFolder, sizeof workFolder);
        fs::permissions(place.folder, fs::perms::owner_all);
        fs::remove_all(place.folder);
    }

    Place place;
    char savedWorkFolder[kFolderPathSize];
};

TEST_P(PrefSaveSituationTest, LeavesTheFileAndTheResultAsExpected)
{
    const Situation& situation = GetParam();
    const bool root = geteuid() == 0;
    const passwd* nobody = getpwnam("nobody");
    if (situation.saver == Saver::Nobody && (!root || nobody == nullptr))
        GTEST_SKIP() << "needs root and a user nobody";
    place.nobodySaves = root && nobody != nullptr && situation.saver != Saver::Us;
    place.nobodyUid = nobody != nullptr ? nobody->pw_uid : 0;

    WriteBytes(place.prefPath, kOldFile);
    fs::permissions(place.prefPath,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    situation.prepare(place);
    const fs::path saved = place.folder / situation.savedFile;
    struct stat before;
    ASSERT_EQ(0, stat(saved.c_str(), &before));

    std::optional<FileSizeLimit> limit;
    if (situation.fileSizeLimit != 0)
        limit.emplace(situation.fileSizeLimit);
    const int result = place.nobodySaves ? StartChangeAndSaveAs(*nobody) : StartChangeAndSave();
    limit.reset(); // before any check can write a report

    EXPECT_EQ(situation.result, result);
    const PrefRecord changed = ChangedRecord();
    const auto* changedBytes = reinterpret_cast<const unsigned char*>(&changed);
    EXPECT_EQ(situation.holdsNewRecord ? Bytes(changedBytes, changedBytes + sizeof changed) : kOldFile,
        ReadBytes(saved));
    struct stat after;
    ASSERT_EQ(0, stat(saved.c_str(), &after));
    EXPECT_EQ(before.st_uid, after.st_uid) << "the file keeps its owner";
    EXPECT_EQ(before.st_mode, after.st_mode) << "and its permissions";
    fs::permissions(place.folder, fs::perms::owner_all); // to list it, whoever we are
    EXPECT_THAT(Tree(place.folder), ::testing::ElementsAreArray(situation.tree));
}

const fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
const fs::perms kReadAndSearch
    = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(Situations, PrefSaveSituationTest,
    ::testing::Values(
        // Root's file (0644) in a folder that everyone may write: renaming
        // over it would hand it to nobody.
        Situation { "AnotherUsersFile", Saver::Nobody,
            [](const Place& place) { fs::permissions(place.folder, fs::perms::all); }, -1, "Vellumir.pref",
            false, { "Vellumir.pref" } },
        // No temporary beside the file: it is rewritten in place.
        Situation { "ReadOnlyFolderWritableFile", Saver::NobodyIfRoot,
            [](const Place& place) {
                if (place.nobodySaves) {
                    ASSERT_EQ(0, chown(place.prefPath.c_str(), place.nobodyUid, static_cast<gid_t>(-1)));
                }
                fs::permissions(place.folder, kReadAndSearch);
            },
            0, "Vellumir.pref", true, { "Vellumir.pref" } },
        // The link stays; its target is saved, its temporary made beside it.
        Situation { "LinkToTheFile", Saver::Us,
            [](const Place& place) {
                fs::create_directory(place.folder / "elsewhere");
                fs::rename(place.prefPath, place.folder / "elsewhere" / "real.pref");
                fs::create_symlink("elsewhere/real.pref", place.prefPath);
            },
            0, "elsewhere/real.pref", true,
            { "Vellumir.pref -> elsewhere/real.pref", "elsewhere", "elsewhere/real.pref" } },
        // A killed save's temporary goes; names a user may give a copy of
        // the file stay, and so do a link and a name one letter short.
        Situation { "LeftoverTemporary", Saver::Us,
            [](const Place& place) {
                WriteBytes(place.folder / ".Vellumir.pref.tmp-a1B2c3", Bytes(40, 0x11));
                WriteBytes(place.folder / ".Vellumir.pref.tmp-a1B2c", Bytes(40, 0x22));
                WriteBytes(place.folder / "Vellumir.pref.backup", Bytes(40, 0x33));
                WriteBytes(place.folder / "Vellumir.pref.2024v1", Bytes(40, 0x44));
                fs::create_symlink("Vellumir.pref.backup", place.folder / ".Vellumir.pref.tmp-Link12");
            },
            0, "Vellumir.pref", true,
            { ".Vellumir.pref.tmp-Link12 -> Vellumir.pref.backup", ".Vellumir.pref.tmp-a1B2c",
                "Vellumir.pref", "Vellumir.pref.2024v1", "Vellumir.pref.backup" } },
        // Through a link the clean-up happens in the target's folder.
        Situation { "LeftoverTemporaryBesideTheLinkTarget", Saver::Us,
            [](const Place& place) {
                fs::create_directory(place.folder / "elsewhere");
                fs::rename(place.prefPath, place.folder / "elsewhere" / "real.pref");
                fs::create_symlink("elsewhere/real.pref", place.prefPath);
                WriteBytes(place.folder / "elsewhere" / ".real.pref.tmp-Zz9Yy8", Bytes(40, 0x11));
                WriteBytes(place.folder / "elsewhere" / "real.pref.backup", Bytes(40, 0x22));
            },
            0, "elsewhere/real.pref", true,
            { "Vellumir.pref -> elsewhere/real.pref", "elsewhere", "elsewhere/real.pref",
                "elsewhere/real.pref.backup" } },
        // Another user's file of the temporaries' form is not ours to remove.
        Situation { "AnotherUsersLeftoverTemporary", Saver::Nobody,
            [](const Place& place) {
                fs::permissions(place.folder, fs::perms::all);
                ASSERT_EQ(0, chown(place.prefPath.c_str(), place.nobodyUid, static_cast<gid_t>(-1)));
                WriteBytes(place.folder / ".Vellumir.pref.tmp-R00t12", Bytes(40, 0x11));
            },
            0, "Vellumir.pref", true, { ".Vellumir.pref.tmp-R00t12", "Vellumir.pref" } },
        // In place, the write fails part-way: the old bytes are put back.
        Situation { "ReadOnlyFolderWriteFails", Saver::NobodyIfRoot,
            [](const Place& place) {
                if (place.nobodySaves) {
                    ASSERT_EQ(0, chown(place.prefPath.c_str(), place.nobodyUid, static_cast<gid_t>(-1)));
                }
                fs::permissions(place.folder, kReadAndSearch);
            },
            -1, "Vellumir.pref", false, { "Vellumir.pref" }, 10 },
        // No write bit at all: read-only, even for root, who may write anything.
        Situation { "ReadOnlyFileEvenForRoot", Saver::Us,
            [](const Place& place) { fs::permissions(place.prefPath, kReadOnly); }, -1, "Vellumir.pref",
            false, { "Vellumir.pref" } }),
    [](const ::testing::TestParamInfo<Situation>& row) { return std::string(row.param.name); });

} // namespace

// Another window on the same work folder may be saving while this one
// starts: its temporary, locked until renamed, is no leftover. A save that
// died holds no lock, so its temporary goes.
TEST(PrefSaveBesideAnotherWindow, ASaveInFlightKeepsItsTemporary)
{
    std::string pattern = (fs::temp_directory_path() / "vellumir-inflight-XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    const fs::path folder = pattern;
    WriteBytes(folder / "Vellumir.pref", kOldFile);
    WriteBytes(folder / ".Vellumir.pref.tmp-Busy01", Bytes(40, 0x11));
    WriteBytes(folder / ".Vellumir.pref.tmp-Dead01", Bytes(40, 0x22));
    const int inFlight = open((folder / ".Vellumir.pref.tmp-Busy01").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_LE(0, inFlight);
    ASSERT_EQ(0, flock(inFlight, LOCK_EX));

    RemoveLeftoverTemporaries((folder / "Vellumir.pref").string());

    EXPECT_THAT(Tree(folder), ::testing::ElementsAre(".Vellumir.pref.tmp-Busy01", "Vellumir.pref"));
    close(inFlight);
    fs::remove_all(folder);
}
