// An exclusive lock on a file, held while one conversion's files are in use,
// so that programs sharing a work folder convert and read one at a time.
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
    // waiting for another holder until deadline. false when the file cannot
    // be opened or the lock was not free in time.
    bool Acquire(const std::string& path, std::chrono::steady_clock::time_point deadline);

private:
    int m_descriptor = -1;
};
