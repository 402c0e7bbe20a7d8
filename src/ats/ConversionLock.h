// An exclusive lock on a file, held while one conversion's files are in use,
// so that programs sharing a work folder convert and read one at a time.
// Waiters are served in the order they came: each takes a numbered ticket
// and gets the lock once every earlier ticket has been used or given up.
#pragma once

#include <chrono>
#include <string>

class ConversionLock {
public:
    ConversionLock() = default;
    // Releases the lock.
    ~ConversionLock();
    ConversionLock(const ConversionLock&) = delete;
    ConversionLock& operator=(const ConversionLock&) = delete;

    // Takes the lock on path (file-system bytes; created when missing),
    // waiting for earlier waiters and the holder until deadline. false when
    // the file cannot be used (see Error) or the lock was not free in time.
    bool Acquire(const std::string& path, std::chrono::steady_clock::time_point deadline);

    // Why the last Acquire could not use the file: an errno value (a folder,
    // a symbolic link, a file we may not open), kNotRegularFile, or 0 when
    // the file was usable and the wait ran out.
    int Error() const { return m_error; }

    // Error's value for a FIFO, a device or a socket in the lock file's place.
    static constexpr int kNotRegularFile = -1;

private:
    int m_descriptor = -1;
    int m_error = 0;
};
