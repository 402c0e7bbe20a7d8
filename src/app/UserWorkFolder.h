// The work folder of an installed program: one per user, under the user's
// data folder, filled at first start with what the program needs.
#pragma once

#include <string>

// The filter definition file, in every work folder.
inline constexpr char kFilterFileName[] = "ATSFilterDef.txt";

// The installed default filter file for the program in programFolder, or an
// empty string when that program is not an installed one.
std::string InstalledFilterFile(const std::string& programFolder);

// "$XDG_DATA_HOME/Vellumir/work" (by default "~/.local/share/Vellumir/work")
// without a trailing separator; empty when no home folder is known.
std::string UserWorkFolder();

// Creates folder and the missing folders above it. 0 on success (also when
// it exists, or a plain file has its name), -1 otherwise.
int MakeFolders(const std::string& folder);

// Gives the work folder what it lacks: the converter link to the system's
// nkf and a copy of the installed default filter file. Failures are left to
// the steps that use the files, which report them.
void FillUserWorkFolder(const std::string& workFolderPath, const std::string& defaultFilterFile);
