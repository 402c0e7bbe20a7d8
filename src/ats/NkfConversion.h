// Conversion of a measurement file to Shift-JIS by the external converter
// nkf, run through a generated shell script in the work folder.
#pragma once

#include "ats/Conversion.h"

#include <string>

class ConversionLock;

// Converts source into output (full paths in the file system's encoding)
// with the work folder's converter, script and marker, waiting at most
// kConversionTimeLimit. 0 when the converted text is complete in output; -1
// when there is no work folder, the conversion failed to start or did not
// finish in time (failure, when given, then says which);
// kLaunchNKFMarkerKept when the marker (NkfMarkerPath) could not be removed.
int LaunchNKF(const char* source, const char* output, ConversionFailure* failure = nullptr);

// The marker that the conversion script writes when the output is complete.
std::string NkfMarkerPath();

// Takes the work folder's conversion lock, which keeps other programs on the
// same work folder from converting until lock is released; waits at most
// kConversionTimeLimit. false when there is no work folder or the lock was
// not free in time.
bool LockNkfFiles(ConversionLock& lock);

// The work folder's conversion lock file.
std::string NkfLockPath();

// Opens an http/https address in the desktop's browser without waiting for
// it. 0 when the launch was accepted, -1 otherwise (any other target is
// refused).
int ShellOpen(const char* target);
