// A dialog's size kept between runs in a small file of its own in the work
// folder: the two lines "width=W" and "height=H", the outer size in logical
// pixels.
#pragma once

#include <optional>
#include <string>

struct DialogSize {
    int width = 0;
    int height = 0;
};

// The size the file at path holds; none when it is missing or holds
// anything but the two lines (a CR before a line end allowed) with whole
// numbers from 1 to 100000.
std::optional<DialogSize> ReadDialogSize(const std::string& path);

// Replaces the file through a temporary file beside it; false when it could
// not.
bool WriteDialogSize(const std::string& path, DialogSize size);
