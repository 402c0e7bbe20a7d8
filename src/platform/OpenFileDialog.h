// The standard open-file dialog with filter entries given as
// "description|pattern|...|" (CP932).
#pragma once

#include <QString>
#include <string>

class QFileDialog;
class QWidget;

namespace platform {

// Runs the dialog over owner, starting in startFolder (file-system bytes;
// empty: the dialog's own choice). true with the chosen file's full path as
// file-system bytes; false when the user cancels.
bool ShowOpenFileDialog(
    QWidget* owner, const char* filter, const std::string& startFolder, std::string& path);

// Whenever the dialog shows (Qt's own, not the desktop's), widens it so that
// its list shows a file name of the given number of characters whole.
void FitNamesWhenShown(QFileDialog& dialog, int characters);

// The filter in Qt's form, "description (pattern)" entries joined by ";;"; a
// description that already ends with "(pattern)" is taken as it stands.
QString QtNameFilters(const char* filter);

} // namespace platform
