// The folder of the measurement file loaded last, kept in the work folder
// ("LastFolder.txt") so that the open-file dialog starts there, also after a
// restart.
#pragma once

#include <string>

// workFolder below ends with a separator; empty means there is none.

// The remembered folder (file-system bytes); empty when none is kept, the
// work folder is not set, or the folder no longer exists.
std::string LastFolder(const std::string& workFolder);

// Remembers the folder of file (file-system bytes, relative to the current
// folder or absolute). Nothing is kept without a work folder.
void RememberFolderOf(const std::string& workFolder, const std::string& file);
