// Writing what the user asked to have written (the batch's table and
// reports, the window's pictures and tables) to a path the user named,
// without destroying what is there: the files being read, an existing
// measurement, a device or a FIFO a reader is waiting on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// One file as the system knows it, whatever path leads there.
struct FileIdentity {
    dev_t device;
    ino_t inode;
};

// true when bytes (the start of a file) hold a measurement of a kind the
// program reads: an .ats file begins with its ATOMTEXSPECTRUM key, in
// Shift-JIS, UTF-8 or UTF-16 with a byte-order mark.
bool HoldsMeasurement(std::string_view bytes);

enum class OutputStatus {
    Written,
    IsInput, // the path is one of the files being read; nothing written
    IsMeasurement, // an existing measurement file; nothing written
    Failed, // a folder, a socket, a block device, or a write that failed
};

struct OutputResult {
    OutputStatus status = OutputStatus::Failed;
    int error = 0; // errno of a failure, when the system gave one
};

// What writing to path would meet, without writing: Written when it may be
// written (also when it does not exist yet).
OutputResult CheckOutputFile(const std::string& path, const std::vector<FileIdentity>& inputs);

// Writes size bytes to path unless CheckOutputFile refuses it. A missing
// path or an existing regular file is replaced safely (ReplaceFileContents);
// a character device or a FIFO is written to as it is, with no temporary
// and no rename, and a FIFO nobody reads fails at once rather than waiting.
OutputResult WriteOutputFile(
    const std::string& path, const void* bytes, std::size_t size, const std::vector<FileIdentity>& inputs);
