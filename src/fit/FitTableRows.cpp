/*
 * Turns one analysis into text rows for the analyse table: a row per nuclide, then one for the
 * sum. A row holds just the columns from "method" on, so every cell index is the column's position
 * less kFirst. FitRow fills what all rows share and SetActivity the activity cells; a cell nobody
 * sets stays empty. An invalid fit gives no rows.
 */
#include "fit/FitTableRows.h"

#include "spectrum/NumberText.h"

#include <cstring>
#include <iterator>

namespace {

const std::size_t kFirst = AnalyseColumn("method");

// Puts ";" between notes only: "a" and "b" give "a;b", and an empty list gives an empty cell.
std::string Joined(const std::vector<std::string>& notes)
{
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : ";") + note;
    return text;
}

// A row with the method, gain and chi^2/nu filled in.
std::vector<std::string> FitRow(const SpectrumFit& fit)
{
    std::vector<std::string> row(std::size(kAnalyseColumns) - kFirst);
    row[AnalyseColumn("method") - kFirst] = "fit";
    row[AnalyseColumn("gain") - kFirst] = ShortestNumber(fit.gain);
    // Without degrees of freedom the quotient is undefined, so the cell stays empty.
    if (fit.degreesOfFreedom > 0)
        row[AnalyseColumn("chi2_dof") - kFirst] = ShortestNumber(fit.chiSquare / fit.degreesOfFreedom);
    return row;
}

void SetActivity(std::vector<std::string>& row, const FitEstimate& estimate)
{
    row[AnalyseColumn("activity_bq_kg") - kFirst] = ShortestNumber(estimate.value);
    row[AnalyseColumn("activity_u") - kFirst] = ShortestNumber(estimate.uncertainty);
    row[AnalyseColumn("activity_decision_threshold") - kFirst] = ShortestNumber(estimate.decisionThreshold);
    // An empty cell tells a limit that does not exist from one of 0.
    if (estimate.limitExists)
        row[AnalyseColumn("activity_detection_limit") - kFirst] = ShortestNumber(estimate.detectionLimit);
}

} // namespace

std::size_t AnalyseColumn(const char* column)
{
    for (std::size_t i = 0; i < std::size(kAnalyseColumns); ++i) {
        if (std::strcmp(kAnalyseColumns[i], column) == 0)
            return i;
    }
    // An unknown name gives the column count, one past the last index, so the row builders must
    // pass only names that kAnalyseColumns holds.
    return std::size(kAnalyseColumns);
}

std::vector<std::vector<std::string>> FitTableRows(
    const FitAnalysis& analysis, const std::vector<std::string>& fileNotes)
{
    std::vector<std::vector<std::string>> rows;
    if (!analysis.fit.valid)
        return rows;
    for (const FitNuclideResult& nuclide : analysis.nuclides) {
        std::vector<std::string> row = FitRow(analysis.fit);
        row[AnalyseColumn("nuclide") - kFirst] = FitNuclideName(nuclide.nuclide);
        // Taken from the estimate in Bq, so it is filled even when there is no concentration.
        row[AnalyseColumn("detected") - kFirst] = nuclide.becquerel.detected ? "1" : "0";
        std::vector<std::string> notes = fileNotes;
        if (nuclide.concentration)
            SetActivity(row, *nuclide.concentration);
        else
            for (const std::string& note : analysis.notes) {
                // A nuclide row takes only these two of the analysis's notes, and only when its
                // activity cells are empty; the sum row takes them all.
                if (note == kNoteNoWeight || note == kNoteNoDate)
                    notes.push_back(note);
            }
        row[AnalyseColumn("note") - kFirst] = Joined(notes);
        rows.push_back(std::move(row));
    }

    std::vector<std::string> sum = FitRow(analysis.fit);
    sum[AnalyseColumn("nuclide") - kFirst] = kSumRowName;
    if (analysis.sum) {
        sum[AnalyseColumn("detected") - kFirst] = analysis.sum->detected ? "1" : "0";
        SetActivity(sum, *analysis.sum);
    }
    if (analysis.screening)
        sum[AnalyseColumn("verdict") - kFirst] = VerdictCode(analysis.screening->verdict);
    std::vector<std::string> notes = fileNotes;
    notes.insert(notes.end(), analysis.notes.begin(), analysis.notes.end());
    sum[AnalyseColumn("note") - kFirst] = Joined(notes);
    rows.push_back(std::move(sum));
    return rows;
}
