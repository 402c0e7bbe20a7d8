// The program folder (where the executable lies) and the work folder "work"
// beside it, which holds every file of the program's own.
#pragma once

constexpr int kFolderPathSize = 520;

// Both end with a path separator; empty until prepared. workFolder stays
// empty when the work folder could not be prepared, and the files kept there
// are then skipped.
extern char programFolder[kFolderPathSize];
extern char workFolder[kFolderPathSize];

// Prepares both folders from the running executable's path. 0 on success,
// -1 when the work folder can be neither created nor found.
int PrepareFolders();

// The same for a given executable path (nullptr: the path is unknown and the
// work folder is "work" in the current directory).
int PrepareFoldersFor(const char* executablePath);
