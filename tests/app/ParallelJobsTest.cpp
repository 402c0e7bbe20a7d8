/*
 * Runs RunParallelJobs with several job and thread counts and checks that each index runs exactly
 * once and that the progress callback climbs to the job count. A second test repeats this in a
 * child process that may start hardly any threads. The last one checks how JobThreads limits a
 * requested thread count by the number of CPUs.
 */
#include "app/ParallelJobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct PoolCase {
    int count;
    int threads;
};

class ParallelJobsTest : public ::testing::TestWithParam<PoolCase> { };

TEST_P(ParallelJobsTest, RunsEachJobOnceAndReportsUpToTheEnd)
{
    const auto [count, threads] = GetParam();
    // Atomic because jobs may count here from several threads at once. The list of reports has no
    // lock, so the test relies on progress calls that do not overlap.
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    std::vector<int> reported;
    RunParallelJobs(
        count, threads, [&](int i) { ++runs[static_cast<size_t>(i)]; },
        [&](int finished) { reported.push_back(finished); });
    for (const std::atomic<int>& run : runs)
        EXPECT_EQ(1, run.load());
    // Even the case with 0 jobs must report, and its last report must be 0.
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(count, reported.back());
    for (size_t i = 1; i < reported.size(); ++i)
        EXPECT_LT(reported[i - 1], reported[i]);
}

INSTANTIATE_TEST_SUITE_P(Pools, ParallelJobsTest,
    ::testing::Values(
        PoolCase { 0, 4 }, PoolCase { 1, 4 }, PoolCase { 100, 1 }, PoolCase { 100, 7 }, PoolCase { 3, 0 }));

// Under a small per-user process limit the system refuses most threads:
// the run goes on with the ones it got (or the calling thread alone), and
// still runs every job once. Done in a child as "nobody", whose processes
// are few, since root is not held to the limit.
TEST(ParallelJobsLimit, FewerThreadsWhenTheSystemRefusesMore)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "no user nobody";
    for (const rlim_t allowed : { rlim_t(1), rlim_t(3) }) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit { allowed, allowed };
            // The group is changed first: once the user is nobody, the process may no longer do
            // so.
            if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0
                || setrlimit(RLIMIT_NPROC, &limit) != 0)
                _exit(2);
            constexpr int kCount = 200;
            std::vector<std::atomic<int>> runs(kCount);
            int last = -1;
            RunParallelJobs(
                kCount, 64, [&](int i) { ++runs[static_cast<size_t>(i)]; },
                [&](int finished) { last = finished; });
            bool each = last == kCount;
            for (const std::atomic<int>& run : runs)
                each = each && run.load() == 1;
            // A failed expectation in the child would not reach the parent, so the exit status
            // tells: 0 good, 1 a wrong run, 2 a failed setup.
            _exit(each ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        // An uncaught exception from a refused thread would abort the child and show up here as a
        // signal.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << " with " << allowed;
        EXPECT_EQ(0, WEXITSTATUS(status)) << allowed;
    }
}

struct ThreadsCase {
    int requested;
    int cpus;
    int threads;
};

TEST(JobThreads, OnePerCpuByDefaultAndAtMostFourPerCpu)
{
    // On 2 CPUs the ceiling is 8, so 9 and 200 both become 8, while 0 gives 2. On 64 CPUs it is
    // 256, and 200 stays.
    for (const ThreadsCase& row :
        { ThreadsCase { 0, 2, 2 }, ThreadsCase { 1, 2, 1 }, ThreadsCase { 8, 2, 8 }, ThreadsCase { 9, 2, 8 },
            ThreadsCase { 200, 2, 8 }, ThreadsCase { 200, 64, 200 }, ThreadsCase { 5, 1, 4 } })
        EXPECT_EQ(row.threads, JobThreads(row.requested, row.cpus)) << row.requested << " on " << row.cpus;
}

} // namespace
