// The one way into the program for a measurement file: its format is
// recognised from its content, it is read in-process, and a failure comes
// back as a message that names the file, the format recognised and, for a
// damaged file, the line.
#pragma once

#include "measurement/Measurement.h"
#include "readers/ReadResult.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LoadResult {
    std::optional<Measurement> measurement;
    std::optional<MeasurementFormat> recognised; // empty when no supported format was recognised
    std::string message; // CP932, for the user, in the user interface's language; empty on success
};

// The format the bytes hold, by their content; the file name (its
// extension) only decides between kinds the content cannot tell apart.
std::optional<MeasurementFormat> RecogniseFormat(std::string_view bytes, std::string_view fileName);

// Reads a file already in memory; path names it in the message.
LoadResult ReadMeasurement(const std::string& path, std::string_view bytes);

// "「path」" ("\"path\"" in English): a file as every load message names it
// (CP932).
std::string MessageFileName(const std::string& path);

// The message for a file of the given format that its reader refused. bytes
// are the file's own (before any conversion): when they are empty, in an
// encoding no reader takes, another kind of document, or (for a file named
// as an .ats file) a measurement of another format, the message says so;
// otherwise it names the format, UTF-16 when the file is, and, when known,
// the line.
std::string ReadFailureMessage(
    const std::string& path, MeasurementFormat format, const ReadResult& read, std::string_view bytes);

// The message for a measurement without an energy calibration, which can be
// neither drawn over energy nor analysed.
std::string NoCalibrationMessage(const std::string& path);

// Larger than any spectrum file of 65,536 channels with its background.
constexpr std::size_t kMaxMeasurementFileBytes = 64 << 20;

// How long a file's bytes may take to arrive when they are read in a
// process of its own (which may wait on a stalled mount for ever).
constexpr int kReadTimeLimitSeconds = 5;

// What became of reading a file's bytes.
enum class FileReadStatus : std::int32_t {
    Read,
    CannotOpen,
    CannotExamine,
    Folder,
    NotRegular, // neither a regular file nor a folder
    TooLarge,
    CannotRead,
    // Read in a process of its own:
    TimedOut, // not within kReadTimeLimitSeconds
    ReaderEnded, // the process ended before it answered
    ReaderNotStarted, // no process could be started
};

struct FileReadOutcome {
    FileReadStatus status = FileReadStatus::Read;
    std::int32_t error = 0; // errno of CannotOpen, CannotExamine, CannotRead and ReaderNotStarted
    // The file opened, once it has been examined.
    bool examined = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// Takes a file's bytes piece by piece, in order.
class ByteSink {
public:
    virtual void Take(const char* bytes, std::size_t size) = 0;

protected:
    ~ByteSink() = default;
};

// Reads the file at path (file-system bytes) into sink when it is a regular
// file of at most kMaxMeasurementFileBytes, without ever waiting on a FIFO or
// a device. Makes system calls only and allocates nothing, so that a
// process forked from one with several threads may call it.
FileReadOutcome ReadRegularFile(const char* path, ByteSink& sink);

// Why a read that did not give Read failed (CP932), naming the file.
std::string FileReadMessage(const std::string& path, const FileReadOutcome& outcome);

// The bytes of the file at path as ReadRegularFile reads them; otherwise
// nothing, and message says why (CP932).
std::optional<std::string> ReadMeasurementFile(const std::string& path, std::string& message);

// Reads the file at path (file-system bytes): a regular file of a bounded
// size, then as ReadMeasurement.
LoadResult LoadMeasurement(const std::string& path);
