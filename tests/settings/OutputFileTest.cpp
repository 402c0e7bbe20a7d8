// Writing to a path the user named: the files being read and measurement
// files are refused and left byte for byte, ordinary files are replaced,
// devices and FIFOs written as they stand, anything else fails.
#include "settings/OutputFile.h"

#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kNewBytes = "file,date\r\na.ats,2024\r\n";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vellumir-output-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        folder = pattern;
        input = folder / "input.txt";
        WriteAll(input, "not a measurement, but read by this run\n");
    }
    void TearDown() override { fs::remove_all(folder); }

    OutputResult Write(const fs::path& path) const
    {
        struct stat read;
        EXPECT_EQ(0, stat(input.c_str(), &read));
        return WriteOutputFile(
            path.string(), kNewBytes.data(), kNewBytes.size(), { { read.st_dev, read.st_ino } });
    }

    fs::path folder;
    fs::path input;
};

// What stands at the output path before the write, and what must come of it.
struct ExistingCase {
    const char* name;
    void (*prepare)(const fs::path& output, const fs::path& input);
    OutputStatus status;
    bool replaced; // the output then holds the new bytes; otherwise its old ones
};

class ExistingOutput : public OutputFileTest, public ::testing::WithParamInterface<ExistingCase> { };

TEST_P(ExistingOutput, IsRefusedReplacedOrFailedAsItsKindCallsFor)
{
    const fs::path output = folder / "out.csv";
    GetParam().prepare(output, input);
    const fs::file_type kind = fs::symlink_status(output).type();
    const bool regular = fs::is_regular_file(output);
    const std::string before = regular ? ReadAll(output) : std::string();

    const OutputResult result = Write(output);

    EXPECT_EQ(GetParam().status, result.status);
    if (GetParam().replaced) {
        EXPECT_EQ(kNewBytes, ReadAll(output));
    } else {
        EXPECT_EQ(kind, fs::symlink_status(output).type());
        if (regular) {
            EXPECT_EQ(before, ReadAll(output));
        }
    }
    EXPECT_NE(kNewBytes, ReadAll(input));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExistingOutput,
    ::testing::Values(
        ExistingCase { "Missing", [](const fs::path&, const fs::path&) {}, OutputStatus::Written, true },
        ExistingCase { "OrdinaryFile",
            [](const fs::path& out, const fs::path&) { WriteAll(out, "old table\n"); }, OutputStatus::Written,
            true },
        ExistingCase { "HardLinkToTheInput",
            [](const fs::path& out, const fs::path& in) { fs::create_hard_link(in, out); },
            OutputStatus::IsInput, false },
        ExistingCase { "SymbolicLinkToTheInput",
            [](const fs::path& out, const fs::path& in) { fs::create_symlink(in, out); },
            OutputStatus::IsInput, false },
        ExistingCase { "AtsShiftJis",
            [](const fs::path& out, const fs::path&) {
                WriteAll(out, "ATOMTEXSPECTRUM = VLM-1\r\nREMARK = \x8E\x8E\x97\xBF\r\n");
            },
            OutputStatus::IsMeasurement, false },
        ExistingCase { "AtsUtf8WithMarkAndBlanks",
            [](const fs::path& out, const fs::path&) { WriteAll(out, "\xEF\xBB\xBF  ATOMTEXSPECTRUM= x\n"); },
            OutputStatus::IsMeasurement, false },
        ExistingCase { "AtsUtf16LittleEndian",
            [](const fs::path& out, const fs::path&) {
                std::string text = "\xFF\xFE";
                for (const char c : std::string("ATOMTEXSPECTRUM = 1\r\n"))
                    text += std::string { c, '\0' };
                WriteAll(out, text);
            },
            OutputStatus::IsMeasurement, false },
        ExistingCase { "KeyNameInsideOrdinaryText",
            [](const fs::path& out, const fs::path&) { WriteAll(out, "notes: ATOMTEXSPECTRUM = 1\n"); },
            OutputStatus::Written, true },
        ExistingCase { "Folder", [](const fs::path& out, const fs::path&) { fs::create_directory(out); },
            OutputStatus::Failed, false },
        ExistingCase { "Socket",
            [](const fs::path& out, const fs::path&) {
                const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                out.string().copy(address.sun_path, sizeof address.sun_path - 1);
                ASSERT_EQ(0, bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address));
                close(listening);
            },
            OutputStatus::Failed, false }),
    CaseName());

// A FIFO is written into, for the process that reads it; it stays a FIFO.
TEST_F(OutputFileTest, FifoWithAReaderGetsTheBytesAndStaysAFifo)
{
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    std::future<std::string> reader = std::async(std::launch::async, [&fifo] { return ReadAll(fifo); });
    // The reader must have opened its end before the write, as a real one has.
    OutputResult result;
    for (int attempt = 0; attempt < 500; ++attempt) {
        result = Write(fifo);
        if (result.status != OutputStatus::Failed || result.error != ENXIO)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(OutputStatus::Written, result.status);
    EXPECT_EQ(kNewBytes, reader.get());
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A reader that goes away part-way fails the write; it does not end the
// program by SIGPIPE.
TEST_F(OutputFileTest, FifoWhoseReaderLeavesFailsWithoutEndingTheProgram)
{
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    std::thread reader([&fifo] {
        const int descriptor = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        char first = 0;
        EXPECT_EQ(1, read(descriptor, &first, 1));
        close(descriptor);
    });
    const std::string bytes(4 << 20, 'x'); // far more than a pipe holds
    OutputResult result;
    for (int attempt = 0; attempt < 500; ++attempt) {
        result = WriteOutputFile(fifo.string(), bytes.data(), bytes.size(), {});
        if (result.status != OutputStatus::Failed || result.error != ENXIO)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_EQ(OutputStatus::Failed, result.status);
    EXPECT_EQ(EPIPE, result.error);
}

// Nobody reads: fails at once instead of waiting for ever, and stays a FIFO.
TEST_F(OutputFileTest, FifoWithoutAReaderFailsAtOnce)
{
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const OutputResult result = Write(fifo);
    EXPECT_EQ(OutputStatus::Failed, result.status);
    EXPECT_EQ(ENXIO, result.error);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A device that is always full (/dev/full) reports the write error, and is
// never replaced by a regular file. As root a node of our own stands in for
// it, so that the system's own is never at stake.
TEST_F(OutputFileTest, FullDeviceFailsWithNoSpaceAndStaysADevice)
{
    fs::path device = "/dev/full";
    if (geteuid() == 0) {
        device = folder / "full";
        ASSERT_EQ(0, mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)));
    }
    const OutputResult result = Write(device);
    EXPECT_EQ(OutputStatus::Failed, result.status);
    EXPECT_EQ(ENOSPC, result.error);
    EXPECT_TRUE(fs::is_character_file(device));
}

} // namespace
