// Stands in for a stalled mount, loaded into a program with LD_PRELOAD: a
// process that opens, lists or looks at a path containing the text in
// $VELLUMIR_TEST_NEVER_ANSWERS waits there until it is killed, after adding
// its id to the file $VELLUMIR_TEST_NEVER_ANSWERS_LOG and saying so on its
// standard error. Every other call goes through to the C library.
#undef _FORTIFY_SOURCE
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// RTLD_NEXT looks the name up in the objects loaded after this one, so a wrapper below reaches the
// C library's function instead of calling itself. The cast checks nothing: Function has to match
// the real signature, the variadic dots included.
template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// A plain substring test on the path as the caller wrote it: with the marker "stalled",
// "/tmp/stalled/a.ats" matches, but "a.ats" opened relative to a descriptor of that folder does
// not.
bool NeverAnswers(const char* path)
{
    const char* marker = std::getenv("VELLUMIR_TEST_NEVER_ANSWERS");
    // strstr finds an empty string in every path, so an empty marker has to count as unset or
    // every call would wait. A null path goes on to the C library.
    return path != nullptr && marker != nullptr && *marker != '\0' && std::strstr(path, marker) != nullptr;
}

// Notes who waits, then waits for ever.
void Stall(const char* path)
{
    char line[4200];
    const int length = std::snprintf(line, sizeof line, "%d\n", static_cast<int>(getpid()));
    if (const char* log = std::getenv("VELLUMIR_TEST_NEVER_ANSWERS_LOG")) {
        // Going through Next keeps the log clear of the open below; a log path containing the
        // marker would otherwise enter Stall again without end. O_APPEND lets several waiting
        // processes add their lines without overwriting one another.
        const int descriptor = Next<int (*)(const char*, int, ...)>("open")(
            log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        // A log that cannot be opened is passed over, and the process still waits.
        if (descriptor >= 0) {
            (void)!write(descriptor, line, static_cast<std::size_t>(length));
            close(descriptor);
        }
    }
    const int said = std::snprintf(
        line, sizeof line, "never-answers: %d waits on %s\n", static_cast<int>(getpid()), path);
    (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(said));
    // pause returns once a signal handler has run, so a single call would let the process go on.
    // Only the calling thread is held.
    for (;;)
        pause();
}

void Check(const char* path)
{
    if (NeverAnswers(path))
        Stall(path);
}

mode_t ModeOf(int flags, va_list arguments)
{
    // The caller passes a mode only with these flags, and reading an absent argument is undefined.
    // O_TMPFILE shares a bit with O_DIRECTORY, hence the comparison with the whole value: a plain
    // O_DIRECTORY open gives 0 here.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE
        ? static_cast<mode_t>(va_arg(arguments, int))
        : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Check(path);
    // Without a creating flag the mode is 0 and the C library ignores it, so one call serves both
    // forms.
    return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

// The names ending in 64 are symbols of their own, called by programs built for large files, so
// each needs its own wrapper.
int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Check(path);
    return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Check(path);
    return Next<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    Check(path);
    return Next<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags, mode);
}

// Programs built with _FORTIFY_SOURCE can call this entry for an open without a mode, bypassing
// open itself. There is no mode to read or pass on.
int __open_2(const char* path, int flags)
{
    Check(path);
    return Next<int (*)(const char*, int)>("__open_2")(path, flags);
}

int __open64_2(const char* path, int flags)
{
    Check(path);
    return Next<int (*)(const char*, int)>("__open64_2")(path, flags);
}

int __openat_2(int folder, const char* path, int flags)
{
    Check(path);
    return Next<int (*)(int, const char*, int)>("__openat_2")(folder, path, flags);
}

int __openat64_2(int folder, const char* path, int flags)
{
    Check(path);
    return Next<int (*)(int, const char*, int)>("__openat64_2")(folder, path, flags);
}

int stat(const char* path, struct stat* status) noexcept
{
    Check(path);
    return Next<int (*)(const char*, struct stat*)>("stat")(path, status);
}

int stat64(const char* path, struct stat64* status) noexcept
{
    Check(path);
    return Next<int (*)(const char*, struct stat64*)>("stat64")(path, status);
}

int lstat(const char* path, struct stat* status) noexcept
{
    Check(path);
    return Next<int (*)(const char*, struct stat*)>("lstat")(path, status);
}

int lstat64(const char* path, struct stat64* status) noexcept
{
    Check(path);
    return Next<int (*)(const char*, struct stat64*)>("lstat64")(path, status);
}

int fstatat(int folder, const char* path, struct stat* status, int flags) noexcept
{
    Check(path);
    return Next<int (*)(int, const char*, struct stat*, int)>("fstatat")(folder, path, status, flags);
}

int fstatat64(int folder, const char* path, struct stat64* status, int flags) noexcept
{
    Check(path);
    return Next<int (*)(int, const char*, struct stat64*, int)>("fstatat64")(folder, path, status, flags);
}

// An empty path, used with AT_EMPTY_PATH to ask about the descriptor itself, never contains the
// marker and goes straight through.
int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* status) noexcept
{
    Check(path);
    return Next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx")(
        folder, path, flags, mask, status);
}

int access(const char* path, int mode) noexcept
{
    Check(path);
    return Next<int (*)(const char*, int)>("access")(path, mode);
}

int faccessat(int folder, const char* path, int mode, int flags) noexcept
{
    Check(path);
    return Next<int (*)(int, const char*, int, int)>("faccessat")(folder, path, mode, flags);
}

// The C library's opendir does not come back through the open above, so listing a folder needs its
// own check.
DIR* opendir(const char* path)
{
    Check(path);
    return Next<DIR* (*)(const char*)>("opendir")(path);
}

// Only the path as given is checked, before any link in it is resolved.
char* realpath(const char* path, char* resolved) noexcept
{
    Check(path);
    return Next<char* (*)(const char*, char*)>("realpath")(path, resolved);
}

} // extern "C"
