// The nuclide dialog's results as text: per measurement the rows of its
// method (one per resolved nuclide for the whole-spectrum fit, one per line
// for the window method) and the caesium sum's row with the screening
// verdict, the notes under the table, and the CSV with every number at full
// precision.
#pragma once

#include "fit/MeasurementAnalysis.h"
#include "ui/CsvFile.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Columns of the dialog's table.
enum ResultColumn {
    MeasurementSlot,
    Nuclide,
    Method,
    Energy,
    Low,
    High,
    Channels,
    Gross,
    Continuum,
    NetWithUncertainty,
    Threshold,
    Limit,
    ActivityWithUncertainty,
    ActivityThreshold,
    ActivityLimit,
    Decision,
    Note,
    ColumnCount
};

// The sum's row describes the analysis in one cell spanning these columns.
inline constexpr int kSumTextFirst = Energy, kSumTextLast = Limit;

// One loaded measurement slot and its analysis.
struct SlotResults {
    int slot; // 1 or 2
    std::string fileName; // the measurement's path, file-system bytes; may be empty
    int shift; // channels, as counted
    const Measurement* measurement; // as analysed: with its effective sample details
    MeasurementAnalysis analysis;
};

// One row of a slot's results.
struct ResultRow {
    enum class Kind { WindowLine, FitNuclide, Sum };
    Kind kind;
    int index; // WindowLine: into kNuclideLines; FitNuclide: into analysis.fit.nuclides
};

QStringList ResultHeaders();

// "その1", the file name and "シフト +3ch" on three lines; "その1" alone
// without a file name.
QString SlotLabel(const SlotResults& results);

// The rows of the slot's method, then the sum's.
std::vector<ResultRow> ResultRows(const SlotResults& results);

// The cells of row. A window line's row shows its counts over its window, a
// fit nuclide's its activity; the sum's holds the method, the container and
// the screening level in kSumTextFirst, and the verdict. Without a
// background "検出" reads "ピークあり (BG未補正)".
QStringList RowCells(const SlotResults& results, const ResultRow& row);

// The notes under the table for the measurements, each ending with a line
// end: every note code of a slot's rows as a sentence, and a calibration
// that is not on whole keV.
QString ResultNotes(const std::vector<SlotResults>& measurements, bool efficiencyFileDamaged);

// Every row, sum rows included, as CSV.
CsvTable ResultsCsv(const std::vector<SlotResults>& measurements);
