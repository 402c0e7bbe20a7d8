// The one way into the program for a measurement file: its format is
// recognised from its content, it is read in-process, and a failure comes
// back as a message that names the file, the format recognised and, for a
// damaged file, the line.
#pragma once

#include "measurement/Measurement.h"
#include "readers/ReadResult.h"

#include <optional>
#include <string>
#include <string_view>

struct LoadResult {
    std::optional<Measurement> measurement;
    std::optional<MeasurementFormat> recognised; // empty when no supported format was recognised
    std::string message; // CP932, for the user; empty on success
};

// The format the bytes hold, by their content; the file name (its
// extension) only decides between kinds the content cannot tell apart.
std::optional<MeasurementFormat> RecogniseFormat(std::string_view bytes, std::string_view fileName);

// Reads a file already in memory; path names it in the message.
LoadResult ReadMeasurement(const std::string& path, std::string_view bytes);

// "「path」": a file as every load message names it (CP932).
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

// The bytes of the file at path when it is a regular file of a bounded
// size, read without ever waiting on a FIFO or a device; otherwise nothing,
// and message says why (CP932).
std::optional<std::string> ReadMeasurementFile(const std::string& path, std::string& message);

// Reads the file at path (file-system bytes): a regular file of a bounded
// size, then as ReadMeasurement.
LoadResult LoadMeasurement(const std::string& path);
