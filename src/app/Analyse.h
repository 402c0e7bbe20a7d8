// Vellumir --analyse: many measurement files analysed without a window, the
// results as one CSV table and, when asked, one PDF report per file.
#pragma once

#include "app/ProgramOptions.h"

// Runs the analysis as options say, with program as the application's name.
// The exit status: 0 when every file was analysed (and reported); 1 when
// any could not be, the table could not be written, or there is no work
// folder; 2 when the table or a report would overwrite one of the files or
// another measurement file (nothing is then written there). A run ended by
// SIGINT, SIGTERM, SIGHUP or SIGPIPE exits with 128 + its number.
int RunAnalyse(const char* program, const AnalyseOptions& options);
