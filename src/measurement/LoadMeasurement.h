// The one way into the program for a measurement file: its format is
// recognised from its content, it is read in-process, and a failure comes
// back as a message that names the file, the format recognised and, for a
// damaged file, the line.
#pragma once

#include "measurement/Measurement.h"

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

// Reads the file at path (file-system bytes): a regular file of a bounded
// size, then as ReadMeasurement.
LoadResult LoadMeasurement(const std::string& path);
