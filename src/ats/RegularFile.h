// Whether a path names something the converter can read to its end.
#pragma once

// true when path (file-system bytes) is a regular file, links followed.
// Looks without opening, so a FIFO or a device never blocks the caller.
bool IsRegularFile(const char* path);
