#include "TemporaryWorkFolder.h"

#include "ats/ConversionLock.h"
#include "ats/LoadMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The lock file in a temporary work folder.
class ConversionLockTest : public TemporaryWorkFolder {
protected:
    std::string LockPath() const { return folder + "_do_nkf.lock"; }
};

// A second holder (another window on the same work folder) gives up at its
// deadline while the first holds the lock, and gets it once the first lets go.
TEST_F(ConversionLockTest, SecondHolderWaitsUntilTheFirstLetsGo)
{
    auto first = std::make_unique<ConversionLock>();
    ASSERT_TRUE(first->Acquire(LockPath(), Clock::now()));
    ConversionLock second;
    EXPECT_FALSE(second.Acquire(LockPath(), Clock::now() + 50ms));

    std::thread letGo([&first] {
        std::this_thread::sleep_for(100ms);
        first.reset();
    });
    EXPECT_TRUE(second.Acquire(LockPath(), Clock::now() + 60s));
    letGo.join();
}

// A converter that outlives its load (stuck on a stalled mount) must not
// keep the lock from the next load.
TEST_F(ConversionLockTest, ProcessesStartedWhileHeldDoNotKeepIt)
{
    auto first = std::make_unique<ConversionLock>();
    ASSERT_TRUE(first->Acquire(LockPath(), Clock::now()));
    pid_t child = 0;
    char sleepProgram[] = "sleep";
    char seconds[] = "60";
    char* const arguments[] = { sleepProgram, seconds, nullptr };
    ASSERT_EQ(0, posix_spawnp(&child, "sleep", nullptr, nullptr, arguments, environ));
    first.reset();

    ConversionLock second;
    EXPECT_TRUE(second.Acquire(LockPath(), Clock::now() + 50ms));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Under steady demand no waiter is passed over: each gets the lock in the
// order it began to wait, whoever polls first once it is let go.
TEST_F(ConversionLockTest, WaitersAreServedInTheOrderTheyCame)
{
    constexpr int kWaiters = 6;
    auto holder = std::make_unique<ConversionLock>();
    ASSERT_TRUE(holder->Acquire(LockPath(), Clock::now()));
    std::mutex orderMutex;
    std::vector<int> order;
    std::vector<std::thread> waiters;
    for (int i = 0; i < kWaiters; ++i) {
        waiters.emplace_back([&, i] {
            ConversionLock lock;
            ASSERT_TRUE(lock.Acquire(LockPath(), Clock::now() + 60s));
            {
                const std::lock_guard<std::mutex> guard(orderMutex);
                order.push_back(i);
            }
            std::this_thread::sleep_for(5ms);
        });
        // Long enough for the waiter to have begun waiting.
        std::this_thread::sleep_for(30ms);
    }
    holder.reset();
    for (std::thread& waiter : waiters)
        waiter.join();
    const std::vector<int> arrival = { 0, 1, 2, 3, 4, 5 };
    EXPECT_EQ(arrival, order);
}

// A waiter that gives up does not hold up the ones after it.
TEST_F(ConversionLockTest, AWaiterThatGivesUpLetsTheNextOnesThrough)
{
    auto holder = std::make_unique<ConversionLock>();
    ASSERT_TRUE(holder->Acquire(LockPath(), Clock::now()));
    ConversionLock impatient;
    EXPECT_FALSE(impatient.Acquire(LockPath(), Clock::now() + 20ms));
    EXPECT_EQ(0, impatient.Error());
    holder.reset();
    ConversionLock next;
    EXPECT_TRUE(next.Acquire(LockPath(), Clock::now() + 50ms));
}

// A lock file that cannot be used fails at once, with the system's reason,
// instead of after the whole wait with no reason at all.
struct UnusableCase {
    const char* name;
    void (*prepare)(const std::string& path);
    int error;
};

class UnusableLockFile : public ConversionLockTest, public ::testing::WithParamInterface<UnusableCase> { };

TEST_P(UnusableLockFile, FailsAtOnceWithItsReason)
{
    GetParam().prepare(LockPath());
    ConversionLock lock;
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(lock.Acquire(LockPath(), start + 10s));
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_EQ(GetParam().error, lock.Error());
    EXPECT_NE(
        std::string::npos, LockFailedMessage("a.ats", LockPath(), lock.Error()).find("」を使えないため、"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableLockFile,
    ::testing::Values(UnusableCase { "Folder",
                          [](const std::string& path) { std::filesystem::create_directory(path); }, EISDIR },
        UnusableCase { "SymbolicLink",
            [](const std::string& path) { std::filesystem::create_symlink(path + ".elsewhere", path); },
            ELOOP },
        UnusableCase { "Fifo", [](const std::string& path) { ASSERT_EQ(0, mkfifo(path.c_str(), 0600)); },
            ConversionLock::kNotRegularFile }),
    [](const ::testing::TestParamInfo<UnusableCase>& row) { return std::string(row.param.name); });

// Another user's file we may not open: as root, tried by "nobody" in a child.
TEST_F(ConversionLockTest, AnotherUsersUnreadableFileFailsWithPermissionDenied)
{
    std::ofstream { LockPath() }.close();
    ASSERT_EQ(0, chmod(LockPath().c_str(), 0600));
    ASSERT_EQ(0, chmod(folder.c_str(), 0755));
    if (geteuid() != 0) {
        ASSERT_EQ(0, chmod(LockPath().c_str(), 0));
        ConversionLock lock;
        EXPECT_FALSE(lock.Acquire(LockPath(), Clock::now() + 10s));
        EXPECT_EQ(EACCES, lock.Error());
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "no user nobody";
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(2);
        ConversionLock lock;
        const bool failed = !lock.Acquire(LockPath(), Clock::now() + 10s) && lock.Error() == EACCES;
        _exit(failed ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

} // namespace
