#include "app/ParallelJobs.h"

#include <gtest/gtest.h>

#include <atomic>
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
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    std::vector<int> reported;
    RunParallelJobs(
        count, threads, [&](int i) { ++runs[static_cast<size_t>(i)]; },
        [&](int finished) { reported.push_back(finished); });
    for (const std::atomic<int>& run : runs)
        EXPECT_EQ(1, run.load());
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(count, reported.back());
    for (size_t i = 1; i < reported.size(); ++i)
        EXPECT_LT(reported[i - 1], reported[i]);
}

INSTANTIATE_TEST_SUITE_P(Pools, ParallelJobsTest,
    ::testing::Values(
        PoolCase { 0, 4 }, PoolCase { 1, 4 }, PoolCase { 100, 1 }, PoolCase { 100, 7 }, PoolCase { 3, 0 }));

} // namespace
