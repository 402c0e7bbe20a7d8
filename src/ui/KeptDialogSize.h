// A resizable dialog with a table that opens at the size the user left it
// (kept in a file of its own; at first its template's), and wider where the
// table needs more for every column, as far as the free area of the screen
// allows; centred on its owner, within that area.
#pragma once

#include <string>

class QTableWidget;

namespace platform {
class CDialog;
}

// From the dialog's initialisation, once the table is filled; file empty:
// nothing kept (no work folder).
void OpenAtKeptSize(platform::CDialog& dialog, const QTableWidget& table, const std::string& file);

// Keeps the dialog's outer size (the restored one when maximised) in file,
// when there is one.
void KeepDialogSize(const platform::CDialog& dialog, const std::string& file);

// The width the table needs for all of its columns at their contents' widths.
int TableWidthForContents(const QTableWidget& table);
