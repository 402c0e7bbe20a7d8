// Vellumir --add-reference, --references and --remove-reference: the lab's
// reference measurements changed or listed from the command line.
#pragma once

#include "app/ProgramOptions.h"
#include "fit/GeometryResponses.h"

#include <cstdio>
#include <string>

// Runs the command of options (AddReference, ListReferences or
// RemoveReference) on workFolder (ending with a separator), loading files
// with load. Results go to out, refusals to err as "Vellumir: ..." lines,
// both UTF-8. The exit status: 0 done, 1 refused or failed (nothing
// written then).
int RunReferenceCommand(const ProgramOptions& options, const std::string& workFolder,
    const MeasurementLoader& load, std::FILE* out, std::FILE* err);
