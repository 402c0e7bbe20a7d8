// "Vellumir.view" in the work folder: the state of the "表示(&V)" menu that
// outlives a run, kept apart from the preference file. Text lines
// "key=value"; today only "log=0" or "log=1".
#pragma once

#include <string>

// Whether the file at path holds "log=1"; false when it is missing or says
// anything else.
bool ReadViewLogScale(const std::string& path);

// Writes "log=0" or "log=1"; false when the file could not be written.
bool WriteViewLogScale(const std::string& path, bool logScale);

// The file's path in workFolder (ending with a separator);
// empty when there is no work folder.
std::string ViewFilePath(const std::string& workFolder);
