// The standard open-file dialog with filter entries given as
// "description|pattern|...|" (CP932).
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace platform {

// Runs the dialog over owner. true with the chosen file's full path as
// file-system bytes; false when the user cancels.
bool ShowOpenFileDialog(QWidget* owner, const char* filter, std::string& path);

// The filter in Qt's form, "description (pattern)" entries joined by ";;"; a
// description that already ends with "(pattern)" is taken as it stands.
QString QtNameFilters(const char* filter);

} // namespace platform
