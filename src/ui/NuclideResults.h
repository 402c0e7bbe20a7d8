// The nuclide dialog's results as text: the table's cells per line and the
// summary row per measurement, the notes under the table, and the CSV with
// every number at full precision.
#pragma once

#include "spectrum/SampleAnalysis.h"
#include "ui/CsvFile.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Columns of the dialog's table.
enum ResultColumn {
    MeasurementSlot,
    Nuclide,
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
    ColumnCount
};

// One loaded measurement slot and its analysis.
struct SlotResults {
    int slot; // 1 or 2
    std::string fileName; // the measurement's path, file-system bytes; may be empty
    int shift; // channels, as counted
    const Measurement* measurement;
    SampleAnalysis analysis;
};

QStringList ResultHeaders();

// "その1 (sample.ats, シフト +3ch)"; "その1" alone without a file name.
QString SlotLabel(const SlotResults& results);

// The cells of line's row (index into kNuclideLines) counted over window.
QStringList LineCells(const SlotResults& results, int line, const EnergyWindow& window);

// The cells of the slot's summary row: 134Cs (796 keV) + 137Cs against the
// general-food limit, and whether the detection limits meet the screening
// requirement (in the Low column, which the table spans up to Limit).
QStringList SummaryCells(const SlotResults& results);

// The notes under the table for the measurements, each ending with a line end:
// environmental peaks not subtracted, calibration not on whole keV, missing
// efficiencies, unreadable dates, missing weights.
QString ResultNotes(const std::vector<SlotResults>& measurements, bool efficiencyFileDamaged);

// Every row, summary rows included, as CSV.
CsvTable ResultsCsv(
    const std::vector<SlotResults>& measurements, const EnergyWindow windows[kNuclideLineCount]);
