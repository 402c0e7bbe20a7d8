// Conversion of a measurement file to Shift-JIS by the external converter
// nkf, run through a generated shell script in the work folder.
#pragma once

// LaunchNKF's third result: the marker file could not be removed. The user
// has been told (naming the file); the caller abandons the load silently.
constexpr int kLaunchNKFMarkerKept = 1;

// Converts source into output (full paths in the file system's encoding).
// 0 when the converted text is complete in output; -1 when there is no work
// folder, the conversion failed to start or did not finish in time;
// kLaunchNKFMarkerKept as above.
int LaunchNKF(const char* source, const char* output);

// Starts a script ending in ".sh" (with /bin/sh, detached) or an http/https
// address (in the desktop's browser) without waiting for it. 0 when the
// launch was accepted, -1 otherwise (any other target is refused).
int ShellOpen(const char* target);

// Removes path if it can be opened for reading. 0 when the file is gone
// afterwards (or never was there), -1 when it exists but could not be removed.
int DeleteIfExists(const char* path);
