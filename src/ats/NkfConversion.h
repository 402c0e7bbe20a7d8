// Conversion of a measurement file to Shift-JIS by the external converter
// nkf, run through a generated script in the work folder.
#pragma once

// Converts source into output. 0 when the converted text is complete in
// output, -1 when the conversion failed to start or did not finish in time.
int LaunchNKF(const char* source, const char* output);

// Starts a script (through /bin/sh) or a web address (in the desktop's
// browser) without waiting for it. 0 when the launch was accepted.
int ShellOpen(const char* target);

// Removes path if it can be opened for reading. 0 when the file is gone
// afterwards (or never was there), -1 when it exists but could not be removed.
int DeleteIfExists(const char* path);
