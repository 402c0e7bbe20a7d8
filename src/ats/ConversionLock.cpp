#include "ats/ConversionLock.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLockPoll { 2 };

// The file's layout for the locks on it (open-file-description locks, so
// that holders in one process are as separate as holders in two, and a
// holder that dies lets go): the next ticket's number is kept in its first
// eight bytes, locked while a ticket is taken; the lock proper is the byte
// at kHolderByte; the holder of ticket t holds the byte at kFirstTicket + t
// from taking it until it lets go or gives up.
constexpr off_t kCounterSize = 8;
constexpr off_t kHolderByte = 8;
constexpr off_t kFirstTicket = 4096;
// Tickets wrap here, far below the largest offset a lock may have.
constexpr std::uint64_t kTicketLimit = std::uint64_t(1) << 60;

bool LockRange(int descriptor, off_t start, off_t length, short type = F_WRLCK)
{
    struct flock range { };
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

// Whether another holder has locked any byte of the range.
bool RangeHeldByOthers(int descriptor, off_t start, off_t length)
{
    struct flock range { };
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    return fcntl(descriptor, F_OFD_GETLK, &range) != 0 || range.l_type != F_UNLCK;
}

// Tries to lock the range until deadline.
bool LockRangeBy(int descriptor, off_t start, off_t length, Clock::time_point deadline)
{
    while (!LockRange(descriptor, start, length)) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kLockPoll);
    }
    return true;
}

// Takes the next ticket and holds its byte; false when the counter stayed
// locked until deadline or could not be read or written.
bool TakeTicket(int descriptor, Clock::time_point deadline, std::uint64_t& ticket)
{
    if (!LockRangeBy(descriptor, 0, kCounterSize, deadline))
        return false;
    std::uint64_t next = 0;
    const ssize_t read = pread(descriptor, &next, sizeof next, 0);
    if (read != static_cast<ssize_t>(sizeof next) || next >= kTicketLimit)
        next = 0; // a new (empty) file, or one written by something else
    ticket = next;
    next = (next + 1) % kTicketLimit;
    const bool taken = pwrite(descriptor, &next, sizeof next, 0) == static_cast<ssize_t>(sizeof next)
        && LockRange(descriptor, kFirstTicket + static_cast<off_t>(ticket), 1);
    LockRange(descriptor, 0, kCounterSize, F_UNLCK);
    return taken;
}

} // namespace

ConversionLock::~ConversionLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool ConversionLock::Acquire(const std::string& path, Clock::time_point deadline)
{
    if (m_descriptor >= 0)
        return true;
    m_error = 0;
    // Not inherited: a converter that outlives its load must not hold the
    // lock for the next one. No link is followed and nothing waits on a
    // FIFO put in the file's place.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        m_error = errno;
        return false;
    }
    struct stat file;
    if (fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        m_error = kNotRegularFile;
        close(descriptor);
        return false;
    }
    // Wait for every earlier ticket (the holder's among them) to go, then
    // take the lock itself, which only a holder whose ticket came before the
    // counter wrapped around (or was spoilt) could still have.
    std::uint64_t ticket = 0;
    bool acquired = TakeTicket(descriptor, deadline, ticket);
    while (
        acquired && ticket > 0 && RangeHeldByOthers(descriptor, kFirstTicket, static_cast<off_t>(ticket))) {
        if (Clock::now() >= deadline)
            acquired = false;
        else
            std::this_thread::sleep_for(kLockPoll);
    }
    if (!acquired || !LockRangeBy(descriptor, kHolderByte, 1, deadline)) {
        close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    return true;
}
