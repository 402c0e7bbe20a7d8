// Replacing a settings file's contents: in place where no temporary can be
// made, and through a temporary whatever moment another window's start-up
// clean-up of leftover temporaries comes at.
#include "settings/FileReplace.h"
#include "FileBytes.h"
#include "OrdinaryUser.h"
#include "spectrum/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every name in folder, sorted.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Bytes that differ from the old file's 0x5A in every place.
Bytes NewContents(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>('a' + i % 26);
    return bytes;
}

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vellumir-replace-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        m_folder = pattern;
        m_file = m_folder / "Vellumir.view";
    }
    void TearDown() override
    {
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
    fs::path m_file;
};

struct InPlaceCase {
    const char* name;
    std::size_t oldSize;
    std::size_t newSize;
};

class InPlaceSaveTest : public FileReplaceTest, public ::testing::WithParamInterface<InPlaceCase> { };

// The user's own file in a folder they may not write: no temporary can be
// made beside it, so it is rewritten where it is, and the old tail goes.
TEST_P(InPlaceSaveTest, LeavesExactlyTheNewBytes)
{
    const std::optional<OrdinaryUser> user = TheOrdinaryUser();
    if (!user)
        GTEST_SKIP() << "no ordinary user to run as";
    const InPlaceCase& c = GetParam();
    WriteBytes(m_file, Bytes(c.oldSize, 0x5A));
    ASSERT_EQ(0, chown(m_file.c_str(), user->uid, user->gid));
    fs::permissions(m_folder,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    const Bytes contents = NewContents(c.newSize);

    const std::optional<std::string> saved = RunAsOrdinaryUser([&] {
        return std::string(
            ReplaceFileContents(m_file.string(), contents.data(), contents.size()) ? "saved" : "failed");
    });

    EXPECT_EQ("saved", saved.value_or("did not run"));
    EXPECT_EQ(contents, ReadBytes(m_file));
    EXPECT_THAT(Names(m_folder), ::testing::ElementsAre("Vellumir.view"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, InPlaceSaveTest,
    ::testing::Values(InPlaceCase { "Shorter", 300, 40 }, InPlaceCase { "Empty", 300, 0 },
        InPlaceCase { "Longer", 40, 300 }),
    CaseName());

// The system calls at which a saving child is held while another process
// clears away leftovers: one just after the temporary has been made, one
// just before it is renamed over the file.
struct HoldCase {
    const char* name;
    std::vector<long> calls;
};

std::vector<long> RenameCalls()
{
    std::vector<long> calls { SYS_renameat, SYS_renameat2 };
#ifdef SYS_rename
    calls.push_back(SYS_rename);
#endif
    return calls;
}

std::ostream& operator<<(std::ostream& out, const HoldCase& c) { return out << c.name; }

class SaveBesideCleanUpTest : public FileReplaceTest, public ::testing::WithParamInterface<HoldCase> { };

// Runs in the child: waits to be traced, then saves; 0 when saved.
[[noreturn]] void TracedSave(const fs::path& file, const Bytes& contents)
{
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
        _exit(3);
    raise(SIGSTOP);
    _exit(ReplaceFileContents(file.string(), contents.data(), contents.size()) ? 0 : 1);
}

// Lets the traced child run up to its first entry into one of calls; false
// when it ended first or could not be traced.
bool RunUntilCall(pid_t child, const std::vector<long>& calls)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return false;
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return false;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0 || waitpid(child, &status, 0) != child
            || !WIFSTOPPED(status))
            return false;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80))
            continue; // signals the child gets are not passed on; it expects none
        __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            return false;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY
            && std::find(calls.begin(), calls.end(), static_cast<long>(info.entry.nr)) != calls.end())
            return true;
    }
}

// Held when it locks its temporary, or just before the rename, the save
// keeps its temporary from another window's clean-up. Either way the save succeeds and leaves nothing behind.
TEST_P(SaveBesideCleanUpTest, SavesWhenAnotherWindowClearsLeftoversMeanwhile)
{
    WriteBytes(m_file, Bytes(300, 0x5A));
    const Bytes contents = NewContents(40);
    const pid_t child = fork();
    if (child == 0)
        TracedSave(m_file, contents);
    ASSERT_GT(child, 0);

    const bool held = RunUntilCall(child, GetParam().calls);
    std::vector<std::string> whileHeld;
    if (held) {
        whileHeld = Names(m_folder);
        RemoveLeftoverTemporaries(m_file.string()); // another window starts
        ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    } else {
        kill(child, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    if (!held && WIFEXITED(status) && WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "processes cannot be traced here";
    ASSERT_TRUE(held) << "the save ended before the call it is held at";

    // Where the file system offers unnamed files, the temporary gets its
    // name only once it is locked and written; otherwise it is visible here.
    EXPECT_THAT(whileHeld,
        ::testing::AnyOf(::testing::ElementsAre("Vellumir.view"),
            ::testing::ElementsAre(::testing::StartsWith(".Vellumir.view.tmp-"), "Vellumir.view")))
        << "the save is held while the old file is still in place";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the save failed";
    EXPECT_EQ(contents, ReadBytes(m_file));
    EXPECT_THAT(Names(m_folder), ::testing::ElementsAre("Vellumir.view"));
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveBesideCleanUpTest,
    ::testing::Values(HoldCase { "JustMade", { SYS_flock } }, HoldCase { "BeforeRenaming", RenameCalls() }),
    CaseName());

} // namespace
