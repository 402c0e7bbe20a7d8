#include "settings/FileReplace.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinksFollowed = 40; // as the kernel's own limit
constexpr char kTemporarySuffix[] = ".XXXXXX"; // mkstemp's six letters or digits

// The folder part of a path, up to and including its last separator.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The usual permissions of a new file: 0666 less the umask (which can only
// be read by setting it).
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Renaming would replace even a file we may not write (and root may write
// any file), so the right to write is asked of the file itself, with the
// effective ids; a file no one may write counts as read-only even for root.
bool MayWrite(const std::string& path, const struct stat& file)
{
    return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0
        && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Writes all bytes, flushes them to disk and closes the descriptor in every
// case.
bool WriteSyncClose(int descriptor, const void* bytes, std::size_t size)
{
    bool written = write(descriptor, bytes, size) == static_cast<ssize_t>(size) && fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    return written;
}

// Without a temporary the file is rewritten where it is: not proof against a
// crash, but the only way to save beside a folder we may not write.
bool WriteInPlace(const std::string& path, const void* bytes, std::size_t size)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return descriptor >= 0 && WriteSyncClose(descriptor, bytes, size);
}

bool IsOurTemporaryName(const std::string& name, const std::string& fileName)
{
    const size_t randomPart = sizeof kTemporarySuffix - 2; // less the dot and the terminator
    if (name.size() != fileName.size() + 1 + randomPart || name.compare(0, fileName.size(), fileName) != 0
        || name[fileName.size()] != '.')
        return false;
    for (size_t i = fileName.size() + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

} // namespace

std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < kMaxLinksFollowed; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), target, sizeof target);
        if (length < 0 || length == static_cast<ssize_t>(sizeof target))
            break; // no link (or one too long to follow): this is the file
        const std::string next(target, static_cast<size_t>(length));
        current = next.front() == '/' ? next : FolderOf(current) + next;
    }
    return current;
}

bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size)
{
    const std::string target = FollowLinks(path);
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && !MayWrite(target, existing))
        return false;

    std::string temporary = target + kTemporarySuffix;
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return WriteInPlace(target, bytes, size);
    // A file that is replaced keeps its permissions.
    const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
    if (fchmod(descriptor, mode) != 0) {
        close(descriptor);
    } else if (WriteSyncClose(descriptor, bytes, size)
        && std::rename(temporary.c_str(), target.c_str()) == 0) {
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

void RemoveLeftoverTemporaries(const std::string& path)
{
    const std::string target = FollowLinks(path);
    const std::string folder = FolderOf(target);
    const std::string fileName = target.substr(folder.size());
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr)
        return;
    while (const dirent* entry = readdir(directory)) {
        struct stat leftover;
        if (IsOurTemporaryName(entry->d_name, fileName)
            && fstatat(dirfd(directory), entry->d_name, &leftover, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(leftover.st_mode))
            unlinkat(dirfd(directory), entry->d_name, 0);
    }
    closedir(directory);
}
