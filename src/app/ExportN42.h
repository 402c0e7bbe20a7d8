// Vellumir --export-n42: one measurement file of any supported kind written
// as an N42.42-2011 document.
#pragma once

#include "app/ProgramOptions.h"

// Reads options.file and writes options.output; what fails is said on
// standard error in UTF-8. The exit status: 0 when written, 1 otherwise.
int RunExportN42(const ExportOptions& options);
