// Reading one of the program's small settings files so that nothing the
// user put in its place can hang or flood the program: a FIFO, a device or a
// huge file.
#pragma once

#include <cstddef>
#include <string>

// The most any settings file is read of.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

struct SettingsFile {
    enum State {
        Missing, // no such file, or not readable
        Damaged, // no regular file (a FIFO, a folder, a device, a socket), or a read error
        Read,
    };
    State state = Missing;
    std::string bytes; // the first limit bytes at most
    bool complete = false; // the file holds no more than bytes
};

// Opens path without blocking, checks that it is a regular file and reads
// it, at most limit bytes (kept records such as a register or a log are
// allowed more than the settings proper).
SettingsFile ReadSettingsFile(const std::string& path, std::size_t limit = kSettingsFileLimit);

// Reads path as the strict line-by-line settings files are read, after
// clearing away the temporaries a killed save left beside it: 1 when there
// is no such file, -1 when it is damaged or longer than the limit, else 0
// with its bytes.
int ReadWholeSettingsFile(
    const std::string& path, std::string& bytes, std::size_t limit = kSettingsFileLimit);
