#include "TemporaryWorkFolder.h"

#include "ats/ConversionLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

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

} // namespace
