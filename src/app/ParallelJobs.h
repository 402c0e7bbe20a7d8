// Runs many independent jobs on a few threads while the calling thread
// reports how far they have come.
#pragma once

#include <functional>

// Calls job(i) for every i from 0 to count - 1, on up to threads threads
// (at least one; fewer when the system will not start more, and the calling
// thread itself when it starts none); each i is taken exactly once, in no
// fixed order. Meanwhile
// the calling thread calls progress(finished) whenever jobs have finished
// since its last call, and once at the end with count. Returns when all
// jobs have finished.
void RunParallelJobs(
    int count, int threads, const std::function<void(int)>& job, const std::function<void(int)>& progress);

// The number of CPUs this process may run on (at least 1).
int AvailableCpus();

// More threads than this per CPU only wait for one, and a file's time limit
// runs on while they wait.
constexpr int kMaxJobsPerCpu = 4;

// The threads to run for requested jobs (0: one per CPU) on cpus CPUs: at
// most kMaxJobsPerCpu per CPU.
int JobThreads(int requested, int cpus);
