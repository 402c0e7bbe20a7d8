// The program folder (where the executable lies) and the work folder, which
// holds every file of the program's own.
//
// A build tree or a program folder copied anywhere keeps "work" beside the
// executable. An installed program (one whose executable has the installed
// data folder, VELLUMIR_INSTALLED_DATA, beside it with the default filter
// file in it, as only the installation puts there) keeps a work folder per
// user instead, $XDG_DATA_HOME/Vellumir/work/, and never writes into the
// installation's folders. So does a program whose "work" beside it cannot
// be made or written (LastFolderPreparation says why).
#pragma once

#include "translation/TextLookup.h"

constexpr int kFolderPathSize = 520;

// Both end with a path separator; empty until prepared. workFolder stays
// empty when the work folder could not be prepared, and the files kept there
// are then skipped.
extern char programFolder[kFolderPathSize];
extern char workFolder[kFolderPathSize];

// Shown when the folders cannot be prepared (CP932).
inline constexpr char kPrepareFoldersFailedMessage[]
    = QT_TRANSLATE_NOOP("Folders", "Vellumirの初期化に失敗しました。");

// Prepares both folders from the running executable's path. 0 on success,
// -1 when no work folder can be used, neither beside the executable nor per
// user.
int PrepareFolders();

// The same for a given executable path (nullptr: the path is unknown and the
// work folder is "work" in the current directory).
int PrepareFoldersFor(const char* executablePath);
