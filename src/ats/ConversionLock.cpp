#include "ats/ConversionLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kLockPoll { 2 };

} // namespace

ConversionLock::~ConversionLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool ConversionLock::Acquire(const std::string& path, std::chrono::steady_clock::time_point deadline)
{
    if (m_descriptor >= 0)
        return true;
    // Not inherited: a converter that outlives its load must not hold the
    // lock for the next one.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            close(descriptor);
            return false;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    m_descriptor = descriptor;
    return true;
}
