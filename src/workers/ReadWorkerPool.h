// Input files read in worker processes, so that no thread of the program
// ever waits on a stalled mount: a process with a thread stuck there cannot
// end, not even by SIGKILL. A few workers are forked once and take one
// request at a time; one that has not answered kReadTimeLimitSeconds after
// it was given its file is killed, never waited for (a process stuck in the
// kernel cannot be reaped until the mount answers), and replaced. The
// bytes come back to be parsed in the program by the one loading path.
#pragma once

#include "measurement/LoadMeasurement.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

struct FileBytes {
    FileReadOutcome outcome;
    std::string bytes; // when outcome.status is Read
};

struct FolderEntry {
    std::string name; // file-system bytes
    bool folder; // a folder, and not a link to one
    bool regular; // a regular file, links followed
};

enum class ListingStatus { NotAFolder, Listed, CannotList, TimedOut, ReaderEnded, ReaderNotStarted };

struct FolderListing {
    ListingStatus status = ListingStatus::NotAFolder;
    int error = 0; // errno of CannotList and ReaderNotStarted
    std::vector<FolderEntry> entries; // when Listed, in the order the folder holds them
};

class ReadWorkerPool {
public:
    // Starts up to workers workers (at least one is tried); fewer when the
    // system will not start more. Best called before any thread is started.
    explicit ReadWorkerPool(int workers);
    // Ends every worker and reaps those that have ended within a second.
    ~ReadWorkerPool();
    ReadWorkerPool(const ReadWorkerPool&) = delete;
    ReadWorkerPool& operator=(const ReadWorkerPool&) = delete;

    // The workers that can take a request now or once they are done.
    int Size() const;

    // The file at path (file-system bytes) as ReadRegularFile reads it, in
    // a worker. Waits for an idle worker when all are busy. Any thread.
    FileBytes Read(const std::string& path);

    // The entries of the folder at path (links followed), "." and ".."
    // left out; NotAFolder when path names no folder. The limit counts from
    // the last entry that came. Any thread.
    FolderListing List(const std::string& path);

private:
    struct Worker {
        pid_t pid = 0; // 0: none
        int socket = -1;
    };

    // An idle worker, waiting for one while others are busy; pid 0 when
    // none is left.
    Worker Take();
    void GiveBack(const Worker& worker);
    // Kills worker, leaves it to be reaped later, and starts another in
    // its place.
    void Replace(const Worker& worker);
    // Starts a worker into the idle ones; false when the system refused.
    bool StartOne();

    mutable std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<Worker> m_idle;
    int m_busy = 0;
    int m_startError = 0; // errno of the last start that failed
    std::vector<pid_t> m_abandoned; // killed, not yet reaped
};

// Kills every worker of every pool, reaps what has ended within a second,
// and makes every later start fail: for a program about to exit on a
// signal. Any thread.
void StopAllReadWorkers();
