// What the main window shows, taken out of it: a picture of its three graphs
// and the displayed curves as CSV, each behind a save-file dialog.
#pragma once

#include "ui/CsvFile.h"

#include <QImage>
#include <QString>
#include <string>
#include <vector>

class CGraphView;
class CTesseloDlg;
class QWidget;

// The graphs as they are laid out in window, on the window's background, at
// its device pixel ratio.
QImage GraphsPicture(const QWidget& window, const std::vector<CGraphView*>& graphs);

// One row per point of the main graph: its energy, then one cell per curve,
// headed by its legend text without the padding blanks and the unit (CP932,
// "[count]", "[cps]" or "[正規化]"), empty where the curve is not shown.
CsvTable DisplayedSpectraTable(const CGraphView& mainGraph, const char* unit);

// The unit of the curves as the window shows them (CP932).
const char* DisplayedUnit(const CTesseloDlg& window);

// Writes image as PNG, whole or not at all, as WriteFileWhole does.
OutputResult WritePng(const QString& path, const QImage& image);

// The save path proposed for an export: slot 1's file (file-system bytes)
// with the given extension in place of its own, beside it; the program's
// name when slot 1 holds no file.
std::string ProposedExportPath(const std::string& slot1File, const char* extension);

// Tells the user that path (file-system bytes) could not be written, or
// was not because it is a measurement file (status says which).
void ShowWriteFailure(QWidget* owner, const std::string& path, OutputStatus status = OutputStatus::Failed);

// Asks where to save table as CSV, proposing proposedPath (file-system
// bytes), writes it and tells the user when that failed.
void SaveCsvAs(QWidget* owner, const std::string& proposedPath, const CsvTable& table);

// The commands of the "ファイル(&F)" menu.
void SaveGraphsPicture(CTesseloDlg& window);
void SaveDisplayedSpectra(CTesseloDlg& window);
