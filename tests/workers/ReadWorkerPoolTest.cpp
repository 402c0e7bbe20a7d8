// Files read in worker processes come back as the loading path reads them
// in-process, from any number of threads, and the workers leave nothing
// behind.
#include "workers/ReadWorkerPool.h"

#include "ChildProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own under /tmp, made before the body runs and removed with its
// contents afterwards, so files, links and pipes of one test can't turn up in another.
class ReadWorkerPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/vellumir-workers-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = folder / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a worker can be asked to read it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path folder;
};

// Bytes that differ from place to place, so that a piece out of order shows.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    // The cast keeps the low eight bits: i = 1 gives 7919 >> 3 = 989, stored as 0xDD, and i = 2
    // gives 1979, stored as 0xBB.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919) >> 3);
    return bytes;
}

// The yardstick for the pool: the same ReadRegularFile call made in this process, with its pieces
// joined in the order they arrive. The bytes are kept only when the status is Read, so for any
// other outcome the pool has to return empty bytes too.
FileBytes ReadInProcess(const std::string& path)
{
    struct Collected : ByteSink {
        std::string bytes;
        void Take(const char* piece, std::size_t size) override { bytes.append(piece, size); }
    } collected;
    FileBytes read;
    read.outcome = ReadRegularFile(path.c_str(), collected);
    if (read.outcome.status == FileReadStatus::Read)
        read.bytes = std::move(collected.bytes);
    return read;
}

// Device and inode are compared as well, so equal contents from a different file would not pass.
// The bytes go through EXPECT_TRUE so that a mismatch prints two sizes instead of the contents.
void ExpectSame(const FileBytes& expected, const FileBytes& actual)
{
    EXPECT_EQ(expected.outcome.status, actual.outcome.status);
    EXPECT_EQ(expected.outcome.error, actual.outcome.error);
    EXPECT_EQ(expected.outcome.examined, actual.outcome.examined);
    EXPECT_EQ(expected.outcome.device, actual.outcome.device);
    EXPECT_EQ(expected.outcome.inode, actual.outcome.inode);
    EXPECT_TRUE(expected.bytes == actual.bytes)
        << expected.bytes.size() << " bytes expected, got " << actual.bytes.size();
}

TEST_F(ReadWorkerPoolTest, ReadsWhatTheLoadingPathReads)
{
    const std::string fifo = (folder / "pipe.ats").string();
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string large = Write("large.ats", "");
    // One byte past the limit, the smallest size that exceeds it. resize_file needs an existing
    // file, hence the empty one written first.
    fs::resize_file(large, kMaxMeasurementFileBytes + 1);
    const std::string paths[] = {
        Write("small.ats", "ATOMTEXSPECTRUM = x\n"),
        Write("many-pieces.ats", Pattern(300000)), // more than a socket holds at once
        Write("empty.ats", ""),
        fifo, // refused at once, though no one writes
        folder.string(),
        (folder / "missing.ats").string(),
        large,
    };
    ReadWorkerPool readers(2);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const FileBytes expected = ReadInProcess(path);
        ExpectSame(expected, readers.Read(path));
    }
    // Two reads that failed alike would satisfy ExpectSame, so this makes sure an ordinary file
    // really is read. The size check then shows that the refused and missing paths cost no worker.
    EXPECT_EQ(FileReadStatus::Read, readers.Read(paths[0]).outcome.status);
    EXPECT_EQ(2, readers.Size());
}

TEST_F(ReadWorkerPoolTest, ManyThreadsShareFewWorkers)
{
    std::vector<std::string> paths;
    // Sizes run from 1000 to 100000 bytes in steps of 9000, so an answer handed to the wrong
    // thread differs at least in length.
    for (int i = 0; i < 12; ++i)
        paths.push_back(Write("file" + std::to_string(i), Pattern(1000 + 9000 * i)));
    ReadWorkerPool readers(3);
    std::vector<std::thread> threads;
    // One counter for each thread, so no lock is needed; they are read only after the joins.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 30; ++round) {
                // Threads start one file apart and wrap after twelve: thread 7 begins with file7
                // and reaches file0 in round 5. In all, 240 reads compete for three workers.
                const std::string& path = paths[(t + round) % paths.size()];
                if (!(readers.Read(path).bytes == ReadInProcess(path).bytes))
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::vector<int>(8, 0), wrong);
    EXPECT_EQ(3, readers.Size());
    EXPECT_EQ(3u, ChildrenOf(getpid()).size());
}

// A worker is a process of its own: nothing of the program's but its socket
// (descriptor 3), and standard streams that lead nowhere.
TEST_F(ReadWorkerPoolTest, WorkersHoldOnlyTheirSocketAndWriteNowhere)
{
    ReadWorkerPool readers(2);
    // The workers are already running when the constructor returns, and as the only children of
    // this process they can be found by parent id.
    const std::vector<pid_t> workers = ChildrenOf(getpid());
    ASSERT_EQ(2u, workers.size());
    for (const pid_t worker : workers) {
        SCOPED_TRACE(worker);
        const auto descriptorsOf = [worker] {
            std::vector<std::string> descriptors;
            for (const fs::directory_entry& entry :
                fs::directory_iterator("/proc/" + std::to_string(worker) + "/fd"))
                descriptors.push_back(entry.path().filename().string());
            // Directory order is unspecified, and the comparison with the settled list depends on
            // order.
            std::sort(descriptors.begin(), descriptors.end());
            return descriptors;
        };
        // A worker just forked may still be closing what it got from the program.
        const std::vector<std::string> settled { "0", "1", "2", "3" };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Polls for at most 30 seconds; the check after the loop reads the descriptors again, so a
        // timeout reports what was still open.
        while (descriptorsOf() != settled && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(settled, descriptorsOf());
        for (const char* stream : { "0", "1", "2" })
            EXPECT_EQ(
                "/dev/null", fs::read_symlink("/proc/" + std::to_string(worker) + "/fd/" + stream).string());
        // The link reads like "socket:[number]". rfind starting from 0 can match only at the
        // front, so a result of 0 means the text begins with "socket:".
        EXPECT_EQ(
            0u, fs::read_symlink("/proc/" + std::to_string(worker) + "/fd/3").string().rfind("socket:", 0));
    }
}

// A worker that ends before it answers costs that one request, with a
// message that names the file; another takes its place.
TEST_F(ReadWorkerPoolTest, AWorkerThatEndsIsReplaced)
{
    const std::string path = Write("a.ats", "ATOMTEXSPECTRUM = x\n");
    ReadWorkerPool readers(1);
    const std::vector<pid_t> first = ChildrenOf(getpid());
    ASSERT_EQ(1u, first.size());
    ASSERT_EQ(0, kill(first[0], SIGKILL));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    char state = 0;
    pid_t parent = 0;
    // kill returns before the process is necessarily gone. Waiting for state Z, ended but not yet
    // reaped, makes sure the next read meets a dead worker and not one about to die.
    while (child_processes::ReadState(first[0], state, parent) && state != 'Z'
        && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const FileBytes lost = readers.Read(path);
    EXPECT_EQ(FileReadStatus::ReaderEnded, lost.outcome.status);
    // Position 0: the message has to begin with the path in corner brackets.
    EXPECT_EQ(0u, FileReadMessage(path, lost.outcome).find("「" + path + "」"));
    const FileBytes next = readers.Read(path);
    EXPECT_EQ(FileReadStatus::Read, next.outcome.status);
    EXPECT_EQ("ATOMTEXSPECTRUM = x\n", next.bytes);
    // The one that ended has been reaped, and its successor runs.
    const std::vector<pid_t> now = ChildrenOf(getpid());
    ASSERT_EQ(1u, now.size());
    EXPECT_NE(first[0], now[0]);
    EXPECT_EQ(1, readers.Size());
}

TEST_F(ReadWorkerPoolTest, ListsAFolderAndTellsAFileFromOne)
{
    Write("a.ats", "x");
    fs::create_directory(folder / "sub");
    fs::create_symlink(folder / "a.ats", folder / "link.ats");
    fs::create_directory_symlink(folder / "sub", folder / "linked");
    ASSERT_EQ(0, mkfifo((folder / "pipe").c_str(), 0600));
    ReadWorkerPool readers(1);

    const FolderListing listing = readers.List(folder.string());
    ASSERT_EQ(ListingStatus::Listed, listing.status);
    // Keyed by name because the listing's order is not part of the check; each pair holds the
    // folder flag, then the regular flag.
    std::map<std::string, std::pair<bool, bool>> entries;
    for (const FolderEntry& entry : listing.entries)
        entries[entry.name] = { entry.folder, entry.regular };
    // A link to a file counts as regular, but a link to a folder is neither folder nor regular,
    // just like the pipe.
    const std::map<std::string, std::pair<bool, bool>> expected = {
        { "a.ats", { false, true } },
        { "sub", { true, false } },
        { "link.ats", { false, true } },
        { "linked", { false, false } },
        { "pipe", { false, false } },
    };
    EXPECT_EQ(expected, entries);
    // A file and a missing path give the same status, so callers can't tell them apart by it.
    EXPECT_EQ(ListingStatus::NotAFolder, readers.List((folder / "a.ats").string()).status);
    EXPECT_EQ(ListingStatus::NotAFolder, readers.List((folder / "missing").string()).status);
    EXPECT_EQ(
        ListingStatus::Listed, readers.List((folder / "linked").string()).status); // followed when named
}

TEST_F(ReadWorkerPoolTest, NothingIsLeftOnceThePoolEnds)
{
    const std::string path = Write("a.ats", "x");
    {
        // The inner scope ends the pool before the last check. That check doesn't wait, so the
        // destructor has to have ended and reaped all four workers by the time it returns.
        ReadWorkerPool readers(4);
        EXPECT_EQ(FileReadStatus::Read, readers.Read(path).outcome.status);
        EXPECT_EQ(4u, ChildrenOf(getpid()).size());
    }
    EXPECT_TRUE(ChildrenOf(getpid()).empty());
}

// Under a small per-user process limit the system refuses most workers: the
// pool goes on with those it got, and with none each read says why. Done in
// a child as "nobody", whose processes are few, since root is not held to
// the limit.
TEST(ReadWorkerPoolLimit, FewerWorkersWhenTheSystemRefusesMore)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        GTEST_SKIP() << "no user nobody";
    char path[] = "/tmp/vellumir-limit-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_LE(0, file);
    ASSERT_EQ(1, write(file, "x", 1));
    close(file);
    // mkstemp creates the file readable by its owner alone, here root; without this the child
    // could not open it as nobody.
    ASSERT_EQ(0, chmod(path, 0644));
    // The child itself counts towards the limit: 1 leaves no room for a worker, 3 leaves room for
    // two at most.
    for (const rlim_t allowed : { rlim_t(1), rlim_t(3) }) {
        // A fresh child for each limit, since a process that has given up root can neither take it
        // back nor raise its hard limit again.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit { allowed, allowed };
            // The group goes first, because after setuid the process may no longer change it. Exit
            // code 2 marks a failed setup, apart from 1 for a failed check.
            if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0
                || setrlimit(RLIMIT_NPROC, &limit) != 0)
                _exit(2);
            ReadWorkerPool readers(8);
            const int size = readers.Size();
            const FileBytes read = readers.Read(path);
            // With limit 1 the pool must be empty; with 3 any size below 8 passes, as other
            // processes of nobody may use up the allowance.
            const bool fewer = size < 8 && (allowed > 1 || size == 0);
            const bool answered = size > 0
                ? read.outcome.status == FileReadStatus::Read && read.bytes == "x"
                : read.outcome.status == FileReadStatus::ReaderNotStarted && read.outcome.error == EAGAIN;
            // _exit keeps the forked copy from returning into the test runner and from flushing
            // output buffers inherited from the parent.
            _exit(fewer && answered ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << " with " << allowed;
        EXPECT_EQ(0, WEXITSTATUS(status)) << allowed;
    }
    unlink(path);
}

} // namespace
