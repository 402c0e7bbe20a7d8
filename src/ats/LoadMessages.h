// What the window tells the user when the conversion of an .ats file stops
// its load (CP932, in the user interface's language): each message names
// the file and says what went wrong.
#pragma once

#include "ats/Conversion.h"

#include <string>

// The conversion gave -1 for failure.
std::string ConversionFailureMessage(const std::string& path, ConversionFailure failure);

// The converter ended well but left nothing in its output.
std::string EmptyConversionMessage(const std::string& path);

// The work folder's marker (its path) could not be removed before the conversion.
std::string MarkerKeptMessage(const std::string& path, const std::string& marker);

// The conversion lock was not free in time (error 0), or the lock file
// cannot be used (error as ConversionLock::Error gives it).
std::string LockFailedMessage(const std::string& path, const std::string& lockFile, int error);
