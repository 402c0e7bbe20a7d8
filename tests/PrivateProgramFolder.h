// The test binaries never use the build tree as their program folder.
//
// Each test binary starts itself again from a temporary folder that holds a
// hard link to the executable (a copy where no link can be made), so that the
// program folder the window finds is private to that run. In the window
// tests, before every test, that folder's work/ is made fresh, holding the
// converter link and the default filter definitions as the build's program
// folder does.
// A test may therefore read, write, replace and delete anything in work/;
// runs side by side do not meet, and the build tree's work/ is never written.
// The folder goes when the run ends.
#pragma once

#include <string>

namespace private_program_folder {

// In the first process: runs the tests from a new private program folder,
// removes the folder afterwards and returns the run's exit status. Returns -1
// in the process that already runs from one (the caller then runs the tests).
int RunFromPrivateProgramFolder(char* argv[]);

// The private program folder's work/, ending with a separator; empty outside
// a run started by RunFromPrivateProgramFolder.
std::string WorkFolder();

// Makes work/ fresh before each test.
void FreshenWorkFolderBeforeEachTest();

} // namespace private_program_folder
