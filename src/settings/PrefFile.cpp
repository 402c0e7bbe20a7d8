#include "app/Folders.h"
#include "settings/PrefRecord.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string PrefFilePath() { return std::string(workFolder) + "Vellumir.pref"; }

// The usual permissions of a new file: 0666 less the umask (which can only
// be read by setting it).
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes the record into a fresh temporary file and flushes it to disk. The
// file descriptor is closed in every case.
bool WriteTemporary(int descriptor, mode_t mode)
{
    bool written = fchmod(descriptor, mode) == 0
        && write(descriptor, &prefRecord, sizeof prefRecord) == static_cast<ssize_t>(sizeof prefRecord)
        && fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    return written;
}

} // namespace

void ReadPrefFile()
{
    if (workFolder[0] == '\0')
        return;
    std::FILE* file = std::fopen(PrefFilePath().c_str(), "rb");
    if (file == nullptr)
        return;
    unsigned char image[sizeof prefRecord];
    const size_t length = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    std::memcpy(&prefRecord, image, length);
}

int WritePrefFile()
{
    // Without a work folder nothing is saved; the user was told at start-up.
    if (workFolder[0] == '\0')
        return 0;
    const std::string path = PrefFilePath();

    // Renaming would replace even a file without write permission (and root
    // may write any file), so a file no one may write counts as read-only.
    struct stat existing;
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return -1;

    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return -1;
    // A file that is replaced keeps its permissions.
    const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
    if (WriteTemporary(descriptor, mode) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return 0;
    std::remove(temporary.c_str());
    return -1;
}
