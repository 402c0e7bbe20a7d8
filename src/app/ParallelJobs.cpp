/*
 * Pool threads draw job numbers from an atomic counter while the calling thread sleeps on a
 * condition variable and reports progress. The mutex guards only the finished count; jobs run
 * outside it and at the same time, so they must not share state unguarded.
 */
#include "app/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

void RunParallelJobs(
    int count, int threads, const std::function<void(int)>& job, const std::function<void(int)>& progress)
{
    std::atomic<int> next { 0 };
    std::mutex mutex;
    std::condition_variable finishedOne;
    int finished = 0;

    const auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            job(i);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ++finished;
            }
            finishedOne.notify_one();
        }
    };
    std::vector<std::thread> pool;
    const int poolSize = std::clamp(threads, 1, std::max(count, 1));
    for (int t = 0; t < poolSize; ++t) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            break; // no more threads to be had (a process limit): those started do the work
        }
    }
    // Here all jobs end before the first progress call, which then reports count at once.
    if (pool.empty())
        worker();

    // -1 differs from every real count, so the first wait returns at once and a count of 0 still
    // gets its one call.
    int reported = -1;
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        finishedOne.wait(lock, [&] { return finished != reported; });
        reported = finished;
        // Released during progress so that a slow report holds up no worker; jobs finished
        // meanwhile are merged into the next call.
        lock.unlock();
        progress(reported);
        lock.lock();
        if (reported == count)
            break;
    }
    lock.unlock();
    for (std::thread& thread : pool)
        thread.join();
}

// On 4 CPUs a request of 0 gives 4 threads, 10 gives 10 and 100 gives 16.
int JobThreads(int requested, int cpus)
{
    return requested > 0 ? std::min(requested, cpus * kMaxJobsPerCpu) : cpus;
}

int AvailableCpus()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}
