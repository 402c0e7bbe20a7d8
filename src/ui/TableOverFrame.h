// A table put where a dialog template's frame stands, the frame hidden: one
// column per header (CP932), no row numbers, the last column taking the
// width that is left. Not shown yet.
#pragma once

#include <vector>

class QTableWidget;
class QWidget;

QTableWidget* TableOverFrame(QWidget* frame, int rows, const std::vector<const char*>& headers);
