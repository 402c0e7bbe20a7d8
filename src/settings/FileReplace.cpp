#include "settings/FileReplace.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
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
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// How often an unnamed temporary tries a fresh name when one is taken.
constexpr int kNamingAttempts = 100;
// A temporary written to this recently may still be on its way to being
// locked by a save that runs on a file system without unnamed files.
constexpr std::time_t kLeftoverAge = 60;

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
// that has not been written to for a minute was left by a save that died.
bool IsAbandoned(int folder, const char* name, uid_t user)
{
    const int descriptor = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat file;
    const bool abandoned = fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == user
        && std::time(nullptr) - file.st_mtime >= kLeftoverAge && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    close(descriptor);
    return abandoned;
}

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

// A temporary's name beside target with fresh random letters.
std::string RandomTemporaryName(const std::string& target)
{
    static thread_local std::mt19937 generator { std::random_device {}() };
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kRandomLetters - 2);
    std::string name = TemporaryPattern(target);
    for (std::size_t i = name.size() - (sizeof kRandomPart - 1); i < name.size(); ++i)
        name[i] = kRandomLetters[letter(generator)];
    return name;
}

// Gives the unnamed file open as descriptor a temporary's name beside target.
bool NameUnnamedFile(int descriptor, const std::string& target, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        name = RandomTemporaryName(target);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

enum class UnnamedSave { Saved, Failed, Unsupported };

// The temporary is made without a name and locked before it gets one, so
// that no clean-up can ever see it unlocked, and a save that dies before
// its rename leaves nothing behind. Unsupported: the folder's file system
// (or a missing /proc) does not allow it, and nothing was changed.
UnnamedSave SaveThroughUnnamedFile(
    const std::string& target, mode_t mode, const void* bytes, std::size_t size)
{
    const std::string folder = FolderOf(target);
    const int descriptor
        = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return UnnamedSave::Unsupported;
    std::string name;
    const bool written = flock(descriptor, LOCK_EX) == 0 && fchmod(descriptor, mode) == 0
        && WriteAndSync(descriptor, bytes, size);
    if (written && !NameUnnamedFile(descriptor, target, name)) {
        close(descriptor);
        return UnnamedSave::Unsupported;
    }
    const bool saved = written && std::rename(name.c_str(), target.c_str()) == 0;
    if (!saved && !name.empty())
        std::remove(name.c_str());
    return close(descriptor) == 0 && saved ? UnnamedSave::Saved : UnnamedSave::Failed;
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

    // A file that is replaced keeps its permissions.
    const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
    const UnnamedSave unnamed = SaveThroughUnnamedFile(target, mode, bytes, size);
    if (unnamed != UnnamedSave::Unsupported)
        return unnamed == UnnamedSave::Saved;

    std::string temporary = TemporaryPattern(target);
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return WriteInPlace(target, bytes, size);
    // Locked until renamed, so that another window's start-up clean-up
    // does not take it for a leftover (which it would not anyway while it
    // is younger than a minute).
    flock(descriptor, LOCK_EX);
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
        if (IsOurTemporaryName(entry->d_name, fileName) && IsAbandoned(dirfd(directory), entry->d_name, user))
            unlinkat(dirfd(directory), entry->d_name, 0);
    }
    closedir(directory);
}
