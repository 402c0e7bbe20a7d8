#include "settings/FileReplace.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMaxLinksFollowed = 40; // as the kernel's own limit
// A temporary is "." + the file's name + ".tmp-" + mkstemp's six letters or
// digits: hidden, and no name a user would give a file of their own.
constexpr char kTemporaryInfix[] = ".tmp-";
constexpr char kRandomPart[] = "XXXXXX";

// The folder part of a path, up to and including its last separator.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TemporaryPattern(const std::string& target)
{
    const std::string folder = FolderOf(target);
    return folder + '.' + target.substr(folder.size()) + kTemporaryInfix + kRandomPart;
}

bool IsOurTemporaryName(const std::string& name, const std::string& fileName)
{
    const std::string prefix = '.' + fileName + kTemporaryInfix;
    const size_t randomLength = sizeof kRandomPart - 1;
    if (name.size() != prefix.size() + randomLength || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The character device that discards whatever is written to it.
bool IsNullDevice(const struct stat& file)
{
    struct stat null;
    return S_ISCHR(file.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode)
        && null.st_rdev == file.st_rdev;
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

// Moves size bytes between buffer and the file from its start with pread or
// pwrite; done tells how many got through, also when it fails part-way.
template <class Byte, class Transfer>
bool FromStart(Transfer transfer, int descriptor, Byte* buffer, std::size_t size, std::size_t& done)
{
    for (done = 0; done < size;) {
        const ssize_t count = transfer(descriptor, buffer + done, size - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool WriteFromStart(int descriptor, const void* bytes, std::size_t size, std::size_t& written)
{
    return FromStart(pwrite, descriptor, static_cast<const unsigned char*>(bytes), size, written);
}

// Writes all bytes into a new temporary and flushes them to disk.
bool WriteAndSync(int descriptor, const void* bytes, std::size_t size)
{
    std::size_t written = 0;
    return WriteFromStart(descriptor, bytes, size, written) && fsync(descriptor) == 0;
}

// A temporary whose save still runs is locked by it; only an unlocked one
// was left by a save that died. It is removed under our lock, so that a save
// that made it a moment ago and locks it next finds it gone (see
// LockedAndStillThere) instead of writing into a file that has no name.
void RemoveIfAbandoned(int folder, const char* name, uid_t user)
{
    const int descriptor = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat file;
    struct stat named;
    if (fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == user
        && flock(descriptor, LOCK_EX | LOCK_NB) == 0
        && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == file.st_dev
        && named.st_ino == file.st_ino)
        unlinkat(folder, name, 0);
    close(descriptor);
}

// Locks a save's new temporary until it is renamed, so that another window's
// start-up clean-up does not take it for a leftover. A clean-up that came
// between its making and the lock has removed it: false then.
bool LockedAndStillThere(int descriptor)
{
    flock(descriptor, LOCK_EX);
    struct stat file;
    return fstat(descriptor, &file) == 0 && file.st_nlink > 0;
}

constexpr int kTemporaryAttempts = 3;

// Without a temporary the file is rewritten where it is: not proof against a
// crash, but the only way to save beside a folder we may not write. Nothing
// is cut before the whole write has succeeded, and a write that fails puts
// back the old bytes it overwrote and the old length, so a failed save leaves
// the old contents.
bool WriteInPlace(const std::string& path, const void* bytes, std::size_t size)
{
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    struct stat file;
    if (fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(descriptor);
        return false;
    }
    std::vector<unsigned char> old(std::min(size, static_cast<std::size_t>(file.st_size)));
    std::size_t written = 0;
    std::size_t read = 0;
    const bool saved = FromStart(pread, descriptor, old.data(), old.size(), read)
        && WriteFromStart(descriptor, bytes, size, written) && fsync(descriptor) == 0
        && ftruncate(descriptor, static_cast<off_t>(size)) == 0 && fsync(descriptor) == 0;
    if (!saved) {
        std::size_t restored = 0;
        WriteFromStart(descriptor, old.data(), std::min(written, old.size()), restored);
        if (ftruncate(descriptor, file.st_size) == 0)
            fsync(descriptor);
    }
    return close(descriptor) == 0 && saved;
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
    // A link to /dev/null switches saving off: the bytes are dropped.
    if (exists && !S_ISREG(existing.st_mode))
        return IsNullDevice(existing);
    if (exists && !MayWrite(target, existing))
        return false;

    std::string temporary = TemporaryPattern(target);
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return WriteInPlace(target, bytes, size);
    for (int attempt = 1; !LockedAndStillThere(descriptor); ++attempt) {
        close(descriptor);
        temporary = TemporaryPattern(target);
        if (attempt == kTemporaryAttempts || (descriptor = mkstemp(temporary.data())) < 0)
            return false;
    }
    // A file that is replaced keeps its permissions.
    const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
    const bool saved = fchmod(descriptor, mode) == 0 && WriteAndSync(descriptor, bytes, size)
        && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!saved)
        std::remove(temporary.c_str());
    return close(descriptor) == 0 && saved;
}

void RemoveLeftoverTemporaries(const std::string& path)
{
    const std::string target = FollowLinks(path);
    const std::string folder = FolderOf(target);
    const std::string fileName = target.substr(folder.size());
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr)
        return;
    const uid_t user = geteuid();
    while (const dirent* entry = readdir(directory)) {
        if (IsOurTemporaryName(entry->d_name, fileName))
            RemoveIfAbandoned(dirfd(directory), entry->d_name, user);
    }
    closedir(directory);
}
