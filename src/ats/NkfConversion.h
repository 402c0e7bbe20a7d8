// Conversion of a measurement file to Shift-JIS by the external converter
// nkf, run through a generated shell script in the work folder.
#pragma once

#include <string>

// LaunchNKF's third result: the marker file (NkfMarkerPath) could not be
// removed. Nothing was converted; the caller tells the user which file is in
// the way.
constexpr int kLaunchNKFMarkerKept = 1;

// Converts source into output (full paths in the file system's encoding).
// 0 when the converted text is complete in output; -1 when there is no work
// folder, the conversion failed to start or did not finish in time;
// kLaunchNKFMarkerKept as above. The script and the converter it starts
// never outlive the call.
int LaunchNKF(const char* source, const char* output);

// The marker that the conversion script writes when the output is complete.
std::string NkfMarkerPath();

// Opens an http/https address in the desktop's browser without waiting for
// it. 0 when the launch was accepted, -1 otherwise (any other target is
// refused).
int ShellOpen(const char* target);

// Removes path if it can be opened for reading. 0 when the file is gone
// afterwards (or never was there), -1 when it exists but could not be removed.
int DeleteIfExists(const char* path);
