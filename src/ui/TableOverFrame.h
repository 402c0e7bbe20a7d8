// A table put where a dialog template's frame stands, the frame hidden: one
// column per header (CP932 literals marked for translation under context),
// no row numbers, the last column taking the width that is left. Not shown
// yet.
#pragma once

#include <vector>

class QTableWidget;
class QWidget;

QTableWidget* TableOverFrame(
    QWidget* frame, int rows, const char* context, const std::vector<const char*>& headers);
