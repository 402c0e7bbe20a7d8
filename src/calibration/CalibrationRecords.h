// The calibration log's rows for what a calibration saved: an efficiency of
// one line with how it was made, or a reference measurement of the fit with
// one row per certified nuclide.
#pragma once

#include "calibration/CalibrationLog.h"
#include "fit/ReferenceDefFile.h"
#include "spectrum/EfficiencyDefFile.h"

#include <string>
#include <vector>

// The row of efficiency (which holds its origin) saved for container code
// geometry and line (index into kNuclideLines); referenceFile is the
// reference measurement's path, UTF-8.
CalibrationRecord EfficiencyRecord(
    int geometry, int line, const Efficiency& efficiency, const std::string& referenceFile);

// The rows of entry, stored from a file with digest sha256 by login at saved
// ("YYYY-MM-DD HH:MM:SS", local time).
std::vector<CalibrationRecord> ReferenceRecords(const ReferenceEntry& entry, const std::string& sha256,
    const std::string& login, const std::string& saved);
