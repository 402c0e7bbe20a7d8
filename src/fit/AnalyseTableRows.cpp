/*
 * Turns a finished analysis into text cells for the batch table, from the column "method" to the
 * last. AnalysisTableRows picks the builder by the analysis's method; each builder makes one row
 * per nuclide or line and then appends the caesium sum's row. Cells are addressed by column name
 * through At, so the column list in the header alone sets their order. A cell that is not set
 * stays an empty string, which is how a missing value is told from a zero.
 */
#include "fit/AnalyseTableRows.h"

#include "spectrum/NuclideData.h"
#include "spectrum/NumberText.h"

#include <cstring>
#include <iterator>

namespace {

// Offset between a column's place in the whole table and its cell here: "method" has index 8, so
// "gain", index 9, is cell 1 of a row.
const std::size_t kFirst = AnalyseColumn("method");

// Puts the separator only before a note that follows other text: "no_weight" and "no_date" give
// "no_weight;no_date", and an empty list gives an empty cell.
std::string Joined(const std::vector<std::string>& notes)
{
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : ";") + note;
    return text;
}

// The column must be one of kAnalyseColumns from "method" on and the row must have its full
// length. The index is not checked: an earlier column would make the subtraction wrap round, and
// an unknown name would land one past the end.
std::string& At(std::vector<std::string>& row, const char* column)
{
    return row[AnalyseColumn(column) - kFirst];
}

// Keeps the number of an invalid result out of the table, where it would read as a measured value.
std::string NumberIf(bool exists, double value) { return exists ? ShortestNumber(value) : std::string(); }

std::vector<std::string> Concatenated(std::vector<std::string> notes, const std::vector<std::string>& more)
{
    // The first list is taken by value, so appending to it leaves the caller's notes as they were.
    notes.insert(notes.end(), more.begin(), more.end());
    return notes;
}

// A row with the method, gain and chi^2/nu filled in.
std::vector<std::string> FitRow(const SpectrumFit& fit)
{
    // Sized for the columns from "method" to the end, 21 of the 29; a column added to the list
    // widens the row without a change here.
    std::vector<std::string> row(std::size(kAnalyseColumns) - kFirst);
    At(row, "method") = "fit";
    At(row, "gain") = ShortestNumber(fit.gain);
    // Guards the division; with no degrees of freedom the cell stays empty.
    if (fit.degreesOfFreedom > 0)
        At(row, "chi2_dof") = ShortestNumber(fit.chiSquare / fit.degreesOfFreedom);
    return row;
}

// Fills the four activity cells in Bq/kg, so the estimate must already be scaled by the mass. The
// detection limit's cell stays empty where no limit exists.
void SetActivity(std::vector<std::string>& row, const FitEstimate& estimate)
{
    At(row, "activity_bq_kg") = ShortestNumber(estimate.value);
    At(row, "activity_u") = ShortestNumber(estimate.uncertainty);
    At(row, "activity_decision_threshold") = ShortestNumber(estimate.decisionThreshold);
    if (estimate.limitExists)
        At(row, "activity_detection_limit") = ShortestNumber(estimate.detectionLimit);
}

} // namespace

// A linear search by content, not by pointer. An unknown name gives the number of columns, which
// is no valid index, so a caller with an uncertain name must compare against it.
std::size_t AnalyseColumn(const char* column)
{
    for (std::size_t i = 0; i < std::size(kAnalyseColumns); ++i) {
        if (std::strcmp(kAnalyseColumns[i], column) == 0)
            return i;
    }
    return std::size(kAnalyseColumns);
}

std::vector<std::vector<std::string>> FitTableRows(
    const FitAnalysis& analysis, const std::vector<std::string>& fileNotes)
{
    std::vector<std::vector<std::string>> rows;
    // An invalid fit gives no rows at all, not even the sum's, so its notes do not reach the table
    // by this path.
    if (!analysis.fit.valid)
        return rows;
    for (std::size_t j = 0; j < analysis.nuclides.size(); ++j) {
        const FitNuclideResult& nuclide = analysis.nuclides[j];
        std::vector<std::string> row = FitRow(analysis.fit);
        At(row, "nuclide") = FitNuclideName(nuclide.nuclide);
        At(row, "detected") = nuclide.becquerel.detected ? "1" : "0";
        if (nuclide.concentration)
            SetActivity(row, *nuclide.concentration);
        // The file's notes come first, then those that explain this nuclide's missing
        // concentration.
        At(row, "note") = Joined(Concatenated(fileNotes, FitNuclideNotes(analysis, j)));
        rows.push_back(std::move(row));
    }

    std::vector<std::string> sum = FitRow(analysis.fit);
    At(sum, "nuclide") = kSumRowName;
    // The sum's row is written even without a sum; its activity cells are then empty and its note
    // carries the analysis's reasons.
    if (analysis.sum) {
        At(sum, "detected") = analysis.sum->detected ? "1" : "0";
        SetActivity(sum, *analysis.sum);
    }
    if (analysis.screening)
        At(sum, "verdict") = VerdictCode(analysis.screening->verdict);
    At(sum, "note") = Joined(Concatenated(fileNotes, analysis.notes));
    rows.push_back(std::move(sum));
    return rows;
}

std::vector<std::vector<std::string>> WindowTableRows(const SampleAnalysis& analysis,
    const EnergyWindow windows[kNuclideLineCount], const WindowScreening& screening,
    const std::vector<std::string>& fileNotes)
{
    std::vector<std::vector<std::string>> rows;
    // One index ties together the line's result, its window, its label and its notes, so these
    // arrays must keep the same order.
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const PeakCount& c = analysis.lines[line].count;
        const ActivityResult& a = analysis.lines[line].activity;
        std::vector<std::string> row(std::size(kAnalyseColumns) - kFirst);
        At(row, "method") = "window";
        At(row, "nuclide") = kNuclideLines[line].label;
        At(row, "line_keV") = std::to_string(kNuclideLines[line].energy);
        At(row, "low_keV") = ShortestNumber(windows[line].low);
        At(row, "high_keV") = ShortestNumber(windows[line].high);
        At(row, "channels") = std::to_string(c.channels);
        At(row, "gross") = NumberIf(c.valid, c.gross);
        At(row, "continuum") = NumberIf(c.valid, c.continuum);
        At(row, "net") = NumberIf(c.valid, c.net);
        At(row, "net_u") = NumberIf(c.valid, c.netUncertainty);
        At(row, "decision_threshold") = NumberIf(c.valid, c.decisionThreshold);
        At(row, "detection_limit") = NumberIf(c.valid, c.detectionLimit);
        At(row, "detected") = c.detected ? "1" : "0";
        At(row, "activity_bq_kg") = NumberIf(a.valid, a.value);
        At(row, "activity_u") = NumberIf(a.valid, a.uncertainty);
        At(row, "activity_decision_threshold") = NumberIf(a.valid, a.decisionThreshold);
        // Needs both flags: an activity can be valid while its detection limit does not exist.
        At(row, "activity_detection_limit") = NumberIf(a.valid && a.limitValid, a.detectionLimit);
        At(row, "note") = Joined(Concatenated(screening.lineNotes[line], fileNotes));
        rows.push_back(std::move(row));
    }
    std::vector<std::string> sum(std::size(kAnalyseColumns) - kFirst);
    const CesiumSum& cesium = analysis.cesium;
    At(sum, "method") = "window";
    At(sum, "nuclide") = kSumRowName;
    At(sum, "activity_bq_kg") = NumberIf(cesium.valid, cesium.value);
    At(sum, "activity_u") = NumberIf(cesium.valid, cesium.uncertainty);
    // This limit comes from the screening, not from the sum itself, and is shown only beside a
    // valid sum. The sum's decision threshold and "detected" cells are left empty in this method.
    At(sum, "activity_detection_limit")
        = NumberIf(cesium.valid && screening.sumLimitExists, screening.sumDetectionLimit);
    if (screening.screening)
        At(sum, "verdict") = VerdictCode(screening.screening->verdict);
    At(sum, "note") = Joined(Concatenated(screening.sumNotes, fileNotes));
    rows.push_back(std::move(sum));
    return rows;
}

std::vector<std::vector<std::string>> AnalysisTableRows(const MeasurementAnalysis& analysis)
{
    if (analysis.method == AnalysisMethod::Fit)
        return FitTableRows(analysis.fit, analysis.fileNotes);
    return WindowTableRows(analysis.window, analysis.windows, analysis.windowScreening, analysis.fileNotes);
}
