/*
 * Passes each read or listing to a forked worker process, so that a stalled file system costs the
 * caller no more than a time limit once a worker is free. Take waits for an idle worker, the
 * caller sends one request and collects the frames, and then GiveBack returns the worker after a
 * complete answer or Replace kills it and forks another. The pool's lock guards its idle, busy and
 * abandoned workers; the registry's own lock guards the process ids of all pools. The registry's
 * lock may be taken while the pool's is held, never the reverse.
 */
#include "workers/ReadWorkerPool.h"

#include "workers/ReadWorker.h"
#include "workers/WorkerProtocol.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kReadLimit { kReadTimeLimitSeconds };
// How long ending workers may take to be reaped before they are left to
// whatever reaps orphans.
constexpr std::chrono::seconds kReapLimit { 1 };
constexpr std::chrono::milliseconds kReapPoll { 2 };

// Every worker of this process that has not been reaped, so that a program
// ending on a signal can kill them all. A process id is forgotten only once
// it has been reaped here, under the lock, so a kill never reaches another
// process that got the same id.
class WorkerRegistry {
public:
    // Forks a worker on a new socket pair; its id, and socket the program's
    // end; 0 with error when the system refused (or after StopAll).
    pid_t Start(int& socket, int& error)
    {
        // Held from the fork until the id is listed, so StopAll cannot run in between and miss the
        // new worker. The child inherits the lock as held, which does no harm because
        // ServeReadRequests neither returns nor uses the registry.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped) {
            error = ECANCELED;
            return 0;
        }
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            error = errno;
            return 0;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(pair[0]);
            ServeReadRequests(pair[1]);
        }
        // The program must not keep the worker's end open, or it would not see the socket close
        // when the worker dies.
        close(pair[1]);
        if (pid < 0) {
            error = errno;
            close(pair[0]);
            return 0;
        }
        m_pids.push_back(pid);
        socket = pair[0];
        return pid;
    }

    void Kill(pid_t pid)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_pids.begin(), m_pids.end(), pid) != m_pids.end())
            kill(pid, SIGKILL);
    }

    // true when pid has ended and is reaped (or was never ours); never waits.
    bool Reap(pid_t pid)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return ReapLocked(pid);
    }

    // Kills all workers first and then polls for them together, so the time limit covers the whole
    // set rather than each one. The flag set under the lock makes every later Start fail.
    void StopAll()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        for (const pid_t pid : m_pids)
            kill(pid, SIGKILL);
        const Clock::time_point deadline = Clock::now() + kReapLimit;
        while (!m_pids.empty() && Clock::now() < deadline) {
            // A copy, because ReapLocked erases from m_pids during the loop.
            const std::vector<pid_t> pids = m_pids;
            for (const pid_t pid : pids)
                ReapLocked(pid);
            if (!m_pids.empty())
                std::this_thread::sleep_for(kReapPoll);
        }
    }

private:
    bool ReapLocked(pid_t pid)
    {
        pid_t reaped;
        do
            reaped = waitpid(pid, nullptr, WNOHANG);
        while (reaped < 0 && errno == EINTR);
        // Zero means the worker still runs. An error other than EINTR, such as no such child,
        // counts as reaped, so that callers do not keep polling for it.
        if (reaped == 0)
            return false;
        m_pids.erase(std::remove(m_pids.begin(), m_pids.end(), pid), m_pids.end());
        return true;
    }

    std::mutex m_mutex;
    std::vector<pid_t> m_pids;
    bool m_stopped = false;
};

WorkerRegistry registry;

// Reaps what has ended of pids without waiting; those left stay in pids.
void ReapEnded(std::vector<pid_t>& pids)
{
    pids.erase(
        std::remove_if(pids.begin(), pids.end(), [](pid_t pid) { return registry.Reap(pid); }), pids.end());
}

FileBytes ReadFailed(FileReadStatus status, int error = 0)
{
    FileBytes result;
    result.outcome.status = status;
    result.outcome.error = error;
    return result;
}

FolderListing ListingFailed(ListingStatus status, int error = 0)
{
    FolderListing result;
    result.status = status;
    result.error = error;
    return result;
}

} // namespace

ReadWorkerPool::ReadWorkerPool(int workers)
{
    // Asks for at least one worker, even for zero or a negative number. After a failed start the
    // pool stays smaller, or empty, and m_startError keeps the reason for Read and List to report.
    for (int i = 0; i < std::max(workers, 1); ++i)
        if (!StartOne())
            break;
}

// Read and List must have returned in all threads before this runs. Abandoned workers were killed
// earlier and only need reaping; any still alive after the limit stay listed in the registry.
ReadWorkerPool::~ReadWorkerPool()
{
    std::vector<pid_t> ending;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const Worker& worker : m_idle) {
            close(worker.socket);
            registry.Kill(worker.pid);
            ending.push_back(worker.pid);
        }
        m_idle.clear();
        ending.insert(ending.end(), m_abandoned.begin(), m_abandoned.end());
        m_abandoned.clear();
    }
    const Clock::time_point deadline = Clock::now() + kReapLimit;
    for (ReapEnded(ending); !ending.empty() && Clock::now() < deadline; ReapEnded(ending))
        std::this_thread::sleep_for(kReapPoll);
}

int ReadWorkerPool::Size() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_idle.size()) + m_busy;
}

bool ReadWorkerPool::StartOne()
{
    int socket = -1;
    int error = 0;
    const pid_t pid = registry.Start(socket, error);
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (pid == 0) {
        m_startError = error;
        return false;
    }
    m_idle.push_back({ pid, socket });
    return true;
}

// With no worker idle but some busy, the caller waits, since a busy one will be given back or
// replaced. With none idle and none busy there is nothing to wait for, and the result is an empty
// Worker, which callers know by its pid of 0.
ReadWorkerPool::Worker ReadWorkerPool::Take()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ReapEnded(m_abandoned);
    m_returned.wait(lock, [this] { return !m_idle.empty() || m_busy == 0; });
    if (m_idle.empty())
        return {};
    const Worker worker = m_idle.back();
    m_idle.pop_back();
    ++m_busy;
    return worker;
}

// To be called only once the whole answer has been received: bytes left in the socket would be
// taken for the start of the next request's answer.
void ReadWorkerPool::GiveBack(const Worker& worker)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_idle.push_back(worker);
        --m_busy;
    }
    m_returned.notify_one();
}

// Does not wait for the killed worker, which may be stuck in a system call and end much later. Its
// id goes to m_abandoned, and later calls of Take reap it.
void ReadWorkerPool::Replace(const Worker& worker)
{
    registry.Kill(worker.pid);
    close(worker.socket);
    int socket = -1;
    int error = 0;
    const pid_t pid = registry.Start(socket, error);
    {
        // The new worker counts before the old one stops counting, so that
        // no thread waiting in Take sees the pool empty meanwhile.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned.push_back(worker.pid);
        if (pid != 0)
            m_idle.push_back({ pid, socket });
        else
            m_startError = error;
        --m_busy;
    }
    // All waiters are woken, not one: if the new worker could not start and this was the last busy
    // one, each of them must return empty-handed.
    m_returned.notify_all();
}

FileBytes ReadWorkerPool::Read(const std::string& path)
{
    // Tested before a worker is taken, because a worker exits on a longer path and would have to
    // be replaced.
    if (path.size() > kMaxRequestPath)
        return ReadFailed(FileReadStatus::CannotOpen, ENAMETOOLONG);
    const Worker worker = Take();
    if (worker.pid == 0) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return ReadFailed(FileReadStatus::ReaderNotStarted, m_startError);
    }
    // The file's own time starts now, whatever it waited for a worker.
    const Clock::time_point deadline = Clock::now() + kReadLimit;
    FileBytes result;
    // A failed send is treated like a worker that ended: the loop is skipped and the worker
    // replaced.
    Receipt receipt
        = SendFrame(worker.socket, FrameType::Read, path.data(), static_cast<std::uint32_t>(path.size()))
        ? Receipt::Received
        : Receipt::Ended;
    while (receipt == Receipt::Received) {
        FrameHeader header {};
        receipt = ReceiveExactly(worker.socket, &header, sizeof header, deadline);
        if (receipt != Receipt::Received)
            break;
        if (header.type == FrameType::Done && header.length == sizeof result.outcome) {
            receipt = ReceiveExactly(worker.socket, &result.outcome, sizeof result.outcome, deadline);
            if (receipt != Receipt::Received)
                break;
            GiveBack(worker);
            // Data frames may have arrived before the read failed; a partial file is not handed
            // out.
            if (result.outcome.status != FileReadStatus::Read)
                result.bytes.clear();
            return result;
        }
        // The sum is checked before the buffer grows, so it never exceeds
        // kMaxMeasurementFileBytes; a file of exactly that size still passes.
        if (header.type != FrameType::Data || header.length > kMaxFrameBytes
            || result.bytes.size() + header.length > kMaxMeasurementFileBytes) {
            receipt = Receipt::Ended; // not what a worker sends
            break;
        }
        const std::size_t at = result.bytes.size();
        result.bytes.resize(at + header.length);
        receipt = ReceiveExactly(worker.socket, result.bytes.data() + at, header.length, deadline);
    }
    // Reached by a timeout, a closed socket or an unexpected frame. The worker may still be
    // sending, so it cannot be used again, and the bytes received so far are dropped.
    Replace(worker);
    return ReadFailed(receipt == Receipt::TimedOut ? FileReadStatus::TimedOut : FileReadStatus::ReaderEnded);
}

FolderListing ReadWorkerPool::List(const std::string& path)
{
    if (path.size() > kMaxRequestPath)
        return ListingFailed(ListingStatus::CannotList, ENAMETOOLONG);
    const Worker worker = Take();
    if (worker.pid == 0) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return ListingFailed(ListingStatus::ReaderNotStarted, m_startError);
    }
    FolderListing result;
    Receipt receipt
        = SendFrame(worker.socket, FrameType::List, path.data(), static_cast<std::uint32_t>(path.size()))
        ? Receipt::Received
        : Receipt::Ended;
    while (receipt == Receipt::Received) {
        // A large folder on a slow share may take long as a whole; a stalled
        // one sends nothing at all.
        const Clock::time_point deadline = Clock::now() + kReadLimit;
        FrameHeader header {};
        char payload[1 + 256];
        receipt = ReceiveExactly(worker.socket, &header, sizeof header, deadline);
        if (receipt != Receipt::Received)
            break;
        // An entry needs at least its byte of flags; an empty payload would make the name's length
        // below wrap around. The upper bound keeps the frame within the buffer.
        const bool entry
            = header.type == FrameType::Entry && header.length >= 1 && header.length <= sizeof payload;
        const bool end = header.type == FrameType::Listed && header.length == sizeof(ListingEnd);
        if (!entry && !end) {
            receipt = Receipt::Ended; // not what a worker sends
            break;
        }
        receipt = ReceiveExactly(worker.socket, payload, header.length, deadline);
        if (receipt != Receipt::Received)
            break;
        if (entry) {
            const auto flags = static_cast<std::uint8_t>(payload[0]);
            // A payload of 6 bytes gives the flags and a name of 5.
            result.entries.push_back({ std::string(payload + 1, header.length - 1),
                (flags & kEntryFolder) != 0, (flags & kEntryRegular) != 0 });
            continue;
        }
        GiveBack(worker);
        ListingEnd listed {};
        // Copied byte by byte because the char buffer need not be aligned for a ListingEnd.
        std::copy(payload, payload + sizeof listed, reinterpret_cast<char*>(&listed));
        result.error = listed.error;
        result.status = listed.status == ListingEndStatus::Listed ? ListingStatus::Listed
            : listed.status == ListingEndStatus::CannotList       ? ListingStatus::CannotList
                                                                  : ListingStatus::NotAFolder;
        // Entries can arrive before the folder fails part way; a listing that is not whole is
        // returned without them.
        if (result.status != ListingStatus::Listed)
            result.entries.clear();
        return result;
    }
    Replace(worker);
    return ListingFailed(receipt == Receipt::TimedOut ? ListingStatus::TimedOut : ListingStatus::ReaderEnded);
}

// Final for the process: a call still waiting on a worker sees its socket close, its Replace
// cannot start another, and once the idle workers are used up too, Read and List report
// ReaderNotStarted.
void StopAllReadWorkers() { registry.StopAll(); }
