// The program's command line: measurement files to load at start. Qt's own
// options are not the program's and are ignored with their values.
#pragma once

#include <string>
#include <vector>

// The files among the arguments (argv[1] onwards), in order. An argument
// that starts with "-" is an option and is skipped, and so is the value that
// follows one of Qt's options that take a value ("-style fusion"); after
// "--" every argument is a file. A file whose name starts with "-" is given
// as "./-name.ats" or after "--".
std::vector<std::string> MeasurementFilesFrom(int argc, const char* const argv[]);

// Whether argument ("-name" or "--name", either also with "=value") names one
// of Qt's own options.
bool IsQtOption(const char* argument);

// Whether argument ("-name" or "--name") is one of Qt's options that take
// the next argument as their value.
bool QtOptionTakesValue(const char* argument);
