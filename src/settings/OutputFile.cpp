/*
 * Decides whether a path may be written, then writes it in the way its file type needs.
 * WriteOutputFile first asks CheckOutputFile, which compares the file with the inputs and looks
 * for a measurement in an existing regular file; any status but Written ends the call there.
 * Character devices and FIFOs then take the bytes directly, and other paths go through
 * ReplaceFileContents. Coming from CheckOutputFile, Written means only that writing is allowed.
 */
#include "settings/OutputFile.h"

#include "measurement/TextEncoding.h"
#include "settings/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough of a file's start to see its first key in any encoding.
constexpr std::size_t kHeadSize = 4096;
constexpr std::string_view kAtsKey = "ATOMTEXSPECTRUM";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first kHeadSize bytes of the regular file at path; empty when it
// cannot be read.
std::string FileHead(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a FIFO; the fstat below
    // then lets only a regular file be read.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    std::string head(kHeadSize, '\0');
    std::size_t length = 0;
    struct stat file;
    if (fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode)) {
        // A read may return less than was asked for, so this repeats until 4096 bytes or the
        // file's end; the resize below drops the unused zero bytes.
        while (length < head.size()) {
            const ssize_t count = read(descriptor, head.data() + length, head.size() - length);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            length += static_cast<std::size_t>(count);
        }
    }
    close(descriptor);
    head.resize(length);
    return head;
}

bool SameFile(const struct stat& file, const FileIdentity& identity)
{
    return file.st_dev == identity.device && file.st_ino == identity.inode;
}

OutputResult Result(OutputStatus status, int error = 0) { return { status, error }; }

// Writes all bytes to a device or FIFO as it stands. Opening without
// waiting: a FIFO with no reader fails (ENXIO) instead of hanging.
OutputResult WriteDirectly(const std::string& path, const void* bytes, std::size_t size)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return Result(OutputStatus::Failed, errno);
    struct stat file;
    const int flags = fcntl(descriptor, F_GETFL);
    // The type is asked of the open descriptor, as the path may name another file by now.
    // O_NONBLOCK served only the open: left on, a full FIFO would fail the write with EAGAIN
    // instead of waiting for its reader.
    if (fstat(descriptor, &file) != 0 || !(S_ISCHR(file.st_mode) || S_ISFIFO(file.st_mode)) || flags < 0
        || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return Result(OutputStatus::Failed, EINVAL);
    }
    // A reader that goes away fails the write (EPIPE) instead of ending the
    // program by SIGPIPE; a SIGPIPE this raises is taken back afterwards.
    sigset_t brokenPipe;
    sigset_t previous;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &previous);
    const auto* next = static_cast<const unsigned char*>(bytes);
    std::size_t left = size;
    int error = 0;
    while (left > 0) {
        const ssize_t count = write(descriptor, next, left);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write that returns 0 sets no errno, so EIO stands for it.
            error = count < 0 ? errno : EIO;
            break;
        }
        next += count;
        left -= static_cast<std::size_t>(count);
    }
    // The pending SIGPIPE has to be taken before the old mask returns, or it would be delivered at
    // that moment. The zero timeout keeps this from waiting. A caller that had SIGPIPE blocked
    // already keeps its pending signal.
    if (error == EPIPE && !sigismember(&previous, SIGPIPE)) {
        const timespec none {};
        sigtimedwait(&brokenPipe, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (close(descriptor) != 0 && error == 0)
        error = errno;
    return error == 0 ? Result(OutputStatus::Written) : Result(OutputStatus::Failed, error);
}

} // namespace

bool HoldsMeasurement(std::string_view bytes)
{
    const std::string text = DecodeToUtf8(bytes.substr(0, kHeadSize), "CP932");
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    // i is at most text.size(), so compare cannot throw, and a shorter text simply differs. With
    // the '=' asked for below, "ATOMTEXSPECTRUM =" matches but "ATOMTEXSPECTRUM2=" does not.
    if (text.compare(i, kAtsKey.size(), kAtsKey) != 0)
        return false;
    i += kAtsKey.size();
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i < text.size() && text[i] == '=';
}

OutputResult CheckOutputFile(const std::string& path, const std::vector<FileIdentity>& inputs)
{
    struct stat file;
    // stat follows links, so a link to an input is recognised as that input, and a link to a
    // missing file counts as a path that does not exist yet.
    if (stat(path.c_str(), &file) != 0)
        return errno == ENOENT ? Result(OutputStatus::Written) : Result(OutputStatus::Failed, errno);
    if (std::any_of(
            inputs.begin(), inputs.end(), [&](const FileIdentity& input) { return SameFile(file, input); }))
        return Result(OutputStatus::IsInput);
    if (S_ISREG(file.st_mode))
        return HoldsMeasurement(FileHead(path)) ? Result(OutputStatus::IsMeasurement)
                                                : Result(OutputStatus::Written);
    if (S_ISCHR(file.st_mode) || S_ISFIFO(file.st_mode))
        return Result(OutputStatus::Written);
    return Result(OutputStatus::Failed, S_ISDIR(file.st_mode) ? EISDIR : EINVAL);
}

OutputResult WriteOutputFile(
    const std::string& path, const void* bytes, std::size_t size, const std::vector<FileIdentity>& inputs)
{
    const OutputResult check = CheckOutputFile(path, inputs);
    if (check.status != OutputStatus::Written)
        return check;
    struct stat file;
    if (stat(path.c_str(), &file) == 0 && (S_ISCHR(file.st_mode) || S_ISFIFO(file.st_mode)))
        return WriteDirectly(path, bytes, size);
    // ReplaceFileContents returns only true or false; clearing errno first keeps a value from an
    // earlier call out of the result.
    errno = 0;
    if (ReplaceFileContents(path, bytes, size))
        return Result(OutputStatus::Written);
    return Result(OutputStatus::Failed, errno);
}
