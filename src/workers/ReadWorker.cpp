/*
 * Runs inside the forked child. SettleProcess comes first, because it puts the socket on
 * descriptor 3, where the sending and receiving below expect it. The loop then takes one request
 * at a time: a read is answered by the sink's Data frames and a closing Done, a listing by Entry
 * frames and a closing Listed. The process leaves through _exit, so exit handlers and buffered
 * output copied from the program by the fork do not run a second time here.
 */
#include "workers/ReadWorker.h"

#include "measurement/LoadMeasurement.h"
#include "workers/WorkerProtocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The socket's number once the worker has settled its descriptors.
constexpr int kSocket = 3;

class FrameSink : public ByteSink {
public:
    void Take(const char* bytes, std::size_t size) override
    {
        if (!SendFrame(kSocket, FrameType::Data, bytes, static_cast<std::uint32_t>(size)))
            _exit(0); // the program has gone
    }
};

// Where close_range is refused or unknown to the kernel, descriptors are closed one by one. The
// cap of 65536 keeps a huge or unlimited descriptor limit from turning that into an endless loop.
void CloseFrom(int first)
{
    if (syscall(SYS_close_range, first, ~0U, 0) == 0)
        return;
    rlimit limit {};
    const rlim_t last
        = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? limit.rlim_cur : 65536;
    for (rlim_t descriptor = static_cast<rlim_t>(first); descriptor < last; ++descriptor)
        close(static_cast<int>(descriptor));
}

void SettleProcess(int socket)
{
    struct sigaction standard { };
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &standard, nullptr); // fails harmlessly for SIGKILL, SIGSTOP and unused numbers
    // The signal mask is inherited through fork, so a signal blocked in the forking thread would
    // stay blocked here.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    // Above the standard streams first, in case the program was started with one closed.
    const int kept = fcntl(socket, F_DUPFD, kSocket);
    if (kept < 0)
        _exit(1);
    const int nothing = open("/dev/null", O_RDWR);
    // The socket's copy is at 3 or above by now, so replacing 0 to 2 cannot hit it. Without
    // /dev/null the streams are closed instead.
    for (int stream = 0; stream < 3; ++stream) {
        if (nothing < 0 || dup2(nothing, stream) < 0)
            close(stream);
    }
    // F_DUPFD gives the lowest free number from 3 up. If 3 was taken, the copy landed higher, and
    // dup2 closes what stood on 3 and puts the socket there.
    if (kept != kSocket)
        dup2(kept, kSocket);
    // Above all, the program's ends of the other workers' sockets: a worker
    // must see its own socket close when the program ends.
    CloseFrom(kSocket + 1);
}

// Done follows the data even when the read failed, as it carries the outcome. The struct travels
// as raw bytes, which works because both ends are the same program.
void ServeRead(const char* path)
{
    FrameSink sink;
    const FileReadOutcome outcome = ReadRegularFile(path, sink);
    if (!SendFrame(kSocket, FrameType::Done, &outcome, sizeof outcome))
        _exit(0);
}

// The payload is one byte of flags and then the name without a terminator, its length following
// from the frame's: "a.ats" makes a frame of 6 bytes.
void SendEntry(const char* name, std::uint8_t flags)
{
    char entry[1 + 256];
    const std::size_t length = strnlen(name, sizeof entry - 1);
    entry[0] = static_cast<char>(flags);
    memcpy(entry + 1, name, length);
    if (!SendFrame(kSocket, FrameType::Entry, entry, static_cast<std::uint32_t>(1 + length)))
        _exit(0);
}

// What an entry is, as a listing reports it: links to folders are not
// followed, links to files are.
std::uint8_t EntryKind(int folder, const char* name, unsigned char type)
{
    struct stat status;
    // Some file systems give no type with the entry, so it is looked up without following a link.
    if (type == DT_UNKNOWN) {
        if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return 0;
        type = S_ISDIR(status.st_mode) ? DT_DIR
            : S_ISREG(status.st_mode)  ? DT_REG
            : S_ISLNK(status.st_mode)  ? DT_LNK
                                       : 0;
    }
    if (type == DT_DIR)
        return kEntryFolder;
    if (type == DT_REG)
        return kEntryRegular;
    // Here the link is followed; one that leads nowhere fails the lookup and is reported as
    // neither kind.
    if (type == DT_LNK && fstatat(folder, name, &status, 0) == 0 && S_ISREG(status.st_mode))
        return kEntryRegular;
    return 0;
}

ListingEnd ListEntries(const char* path)
{
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISDIR(status.st_mode))
        return { ListingEndStatus::NotAFolder, 0 };
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (folder < 0)
        return { ListingEndStatus::CannotList, errno };
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t got = getdents64(folder, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved before close, which may change errno.
            const int error = errno;
            close(folder);
            return { ListingEndStatus::CannotList, error };
        }
        if (got == 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            // Records differ in length. The step is taken before the test below, or skipping "."
            // would loop on the same record.
            at += entry->d_reclen;
            if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
                continue;
            SendEntry(entry->d_name, EntryKind(folder, entry->d_name, entry->d_type));
        }
    }
    close(folder);
    return { ListingEndStatus::Listed, 0 };
}

} // namespace

void ServeReadRequests(int socket)
{
    SettleProcess(socket);
    char path[kMaxRequestPath + 1];
    for (;;) {
        // The length is checked before the path is received, which leaves room in the buffer for
        // the terminator. A closed socket and a malformed request both end the worker.
        FrameHeader request {};
        if (!ReceiveAll(kSocket, &request, sizeof request) || request.length > kMaxRequestPath
            || !ReceiveAll(kSocket, path, request.length))
            _exit(0);
        path[request.length] = '\0';
        if (request.type == FrameType::Read) {
            ServeRead(path);
        } else if (request.type == FrameType::List) {
            const ListingEnd end = ListEntries(path);
            if (!SendFrame(kSocket, FrameType::Listed, &end, sizeof end))
                _exit(0);
        } else {
            _exit(0);
        }
    }
}
