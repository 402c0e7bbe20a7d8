#include "settings/SettingsFile.h"

#include "settings/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Whether a path that would not open names something other than a regular
// file; a regular file we may not read is missing to us.
SettingsFile::State UnopenedState(const std::string& path)
{
    struct stat file;
    return stat(path.c_str(), &file) == 0 && !S_ISREG(file.st_mode) ? SettingsFile::Damaged
                                                                    : SettingsFile::Missing;
}

} // namespace

SettingsFile ReadSettingsFile(const std::string& path, std::size_t limit)
{
    SettingsFile result;
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        result.state = UnopenedState(path);
        return result;
    }
    struct stat file;
    if (fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(descriptor);
        result.state = SettingsFile::Damaged;
        return result;
    }
    // One byte beyond the limit tells whether there is more.
    std::string bytes(limit + 1, '\0');
    std::size_t length = 0;
    result.state = SettingsFile::Read;
    while (length < bytes.size()) {
        const ssize_t count = read(descriptor, bytes.data() + length, bytes.size() - length);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            result.state = SettingsFile::Damaged;
            break;
        }
        if (count == 0)
            break;
        length += static_cast<std::size_t>(count);
    }
    close(descriptor);
    if (result.state == SettingsFile::Damaged)
        return result;
    result.complete = length <= limit;
    bytes.resize(std::min(length, limit));
    result.bytes = std::move(bytes);
    return result;
}

int ReadWholeSettingsFile(const std::string& path, std::string& bytes, std::size_t limit)
{
    RemoveLeftoverTemporaries(path);
    SettingsFile file = ReadSettingsFile(path, limit);
    if (file.state == SettingsFile::Missing)
        return 1;
    if (file.state == SettingsFile::Damaged || !file.complete)
        return -1;
    bytes = std::move(file.bytes);
    return 0;
}
