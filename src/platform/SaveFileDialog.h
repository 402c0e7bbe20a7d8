// The standard save-file dialog, which asks before replacing a file.
#pragma once

#include <string>

class QWidget;

namespace platform {

// Runs the dialog over owner with filter entries "description|pattern|...|"
// (CP932), starting at proposedPath (file-system bytes). true with the chosen
// path as file-system bytes; false when the user cancels.
bool ShowSaveFileDialog(
    QWidget* owner, const char* filter, const std::string& proposedPath, std::string& path);

} // namespace platform
