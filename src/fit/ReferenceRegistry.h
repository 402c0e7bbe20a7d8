// Adding and removing the lab's reference measurements: a copy of the file
// goes into the work folder's references/ and a line into
// ATSReferenceDef.txt; a refused or failed registration leaves both as they
// were.
#pragma once

#include "fit/ReferenceDefFile.h"
#include "measurement/Measurement.h"

#include <functional>
#include <string>
#include <vector>

struct ReferenceChange {
    bool done = false;
    std::string line; // the stored line, on success
    ReferenceIssue issue; // when refused or failed
    std::string error; // the issue as the command line says it (UTF-8)
    // In English, when the reference was stored but could not be added to
    // the calibration log.
    std::string logError;
};

// Why measurement cannot be a reference with these activities certified at
// certified ("YYYY-MM-DD HH:MM"); none when it can. Refused: no background
// spectrum, no readable start, a certificate date that is no date or after
// the start, no activities, a geometry holding a tab or line end.
ReferenceIssue ReferenceRefusal(const Measurement& measurement,
    const std::vector<ReferenceActivity>& activities, const std::string& certified);

// The name the copy of sourcePath gets: its file name with everything but
// letters, digits and "._-" made "_", numbered "-2", "-3", ... before the
// extension where taken is true for a name.
std::string ChooseReferenceFileName(
    const std::string& sourcePath, const std::function<bool(const std::string&)>& taken);

// Stores sourcePath (already loaded as measurement) as a reference in
// workFolder (ending with a separator), and adds it, with the copy's digest,
// the user's login and the time, to the calibration log.
ReferenceChange AddReference(const std::string& workFolder, const std::string& sourcePath,
    const Measurement& measurement, const std::vector<ReferenceActivity>& activities,
    const std::string& certified);

// Removes the reference stored as fileName, its line and its copy.
ReferenceChange RemoveReference(const std::string& workFolder, const std::string& fileName);
