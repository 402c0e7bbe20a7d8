/*
 * Checks the table rows made from the two kinds of analysis, the spectrum fit and the energy
 * windows, which share one set of columns. The fit test sends synthetic spectra through
 * AnalyseByFit and compares the cells with the analysis they came from; the window test fills an
 * analysis by hand and expects fixed text. Rows begin at the method column, not at the table's
 * first, so cells are looked up by name with that offset. In both kinds the sum comes last and is
 * the row that carries the verdict.
 */
#include "fit/AnalyseTableRows.h"

#include "SyntheticMeasurement.h"
#include "spectrum/NuclideData.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Looks a cell up by its column's name. In the full table method is column 8 and nuclide column
// 11, counted from 0, so the nuclide is cell 3 of a row. A column before method has no cell here
// and must not be asked for.
std::string Cell(const std::vector<std::string>& row, const char* column)
{
    return row[AnalyseColumn(column) - AnalyseColumn("method")];
}

TEST(FitTableRows, HeaderIsTheBatchTablesColumns)
{
    std::string header;
    for (const char* column : kAnalyseColumns)
        header += (header.empty() ? "" : ",") + std::string(column);
    // Written out in full, so that a column renamed, moved or added in kAnalyseColumns fails here;
    // the other tests look columns up in that same list and could miss it.
    EXPECT_EQ("file,sample_id,sample_name,date,geometry,weight_g,time_s,bgnd_time_s,method,gain,chi2_dof,"
              "nuclide,line_keV,low_keV,high_keV,channels,gross,continuum,net,net_u,decision_threshold,"
              "detection_limit,detected,"
              "activity_bq_kg,activity_u,activity_decision_threshold,activity_detection_limit,verdict,note",
        header);
}

TEST(FitTableRows, OneRowPerResolvedNuclideThenTheSumWithTheVerdict)
{
    // The fixed seed gives the same counts on every run with the same library.
    std::mt19937 engine(14);
    const SampleSpectra spectra = synthetic::Measure(
        { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 }, { FitNuclide::K40, 80 } }, 3600, 7200,
        engine);
    const ResponseSet& responses = synthetic::LabResponses();

    const FitAnalysis weighed = AnalyseByFit(synthetic::MeasurementOf(spectra, 1000), responses, {});
    const auto rows = FitTableRows(weighed, { "unfamiliar_variant" });
    ASSERT_EQ(responses.nuclides.size() + 1, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // From method (8) to note (28), both included, makes 21 cells.
        ASSERT_EQ(AnalyseColumn("note") - AnalyseColumn("method") + 1, row.size());
        EXPECT_EQ("fit", Cell(row, "method"));
        // EXPECT_DOUBLE_EQ allows only the last few bits to differ, so the cell must hold nearly
        // all digits of the number, not a rounded one.
        EXPECT_DOUBLE_EQ(weighed.fit.gain, std::stod(Cell(row, "gain")));
        EXPECT_DOUBLE_EQ(
            weighed.fit.chiSquare / weighed.fit.degreesOfFreedom, std::stod(Cell(row, "chi2_dof")));
        // These columns belong to the window method; a fit row leaves them empty instead of
        // writing 0.
        for (std::size_t column = AnalyseColumn("line_keV"); column <= AnalyseColumn("detection_limit");
             ++column)
            EXPECT_EQ("", row[column - AnalyseColumn("method")]) << kAnalyseColumns[column];
        // In the last row i equals the number of nuclides, so the choices below must not index the
        // nuclide lists there.
        const bool sum = i + 1 == rows.size();
        EXPECT_EQ(sum ? kSumRowName : FitNuclideName(responses.nuclides[i]), Cell(row, "nuclide"));
        EXPECT_EQ(sum ? "confirm" : "", Cell(row, "verdict"));
        EXPECT_EQ("unfamiliar_variant", Cell(row, "note"));
        const FitEstimate& shown = sum ? *weighed.sum : *weighed.nuclides[i].concentration;
        EXPECT_EQ(shown.detected ? "1" : "0", Cell(row, "detected"));
        EXPECT_DOUBLE_EQ(shown.value, std::stod(Cell(row, "activity_bq_kg")));
        EXPECT_DOUBLE_EQ(shown.detectionLimit, std::stod(Cell(row, "activity_detection_limit")));
    }
    EXPECT_EQ("1", Cell(rows.back(), "detected"));

    // Without a weight: no activity cells, the reason in every row, no verdict.
    const FitAnalysis weightless = AnalyseByFit(synthetic::MeasurementOf(spectra, 0), responses, {});
    // No notes are passed in, so no_weight has to come from the analysis itself.
    for (const auto& row : FitTableRows(weightless, {})) {
        EXPECT_EQ("", Cell(row, "activity_bq_kg"));
        EXPECT_EQ("", Cell(row, "verdict"));
        EXPECT_EQ("no_weight", Cell(row, "note"));
    }
}

TEST(WindowTableRows, OneRowPerLineThenTheSumWithItsLimitAndVerdict)
{
    SampleAnalysis analysis {};
    EnergyWindow windows[kNuclideLineCount];
    for (int line = 0; line < kNuclideLineCount; ++line) {
        windows[line] = DefaultWindow(kNuclideLines[line].energy);
        // Every line gets the same numbers, so rows can differ only through their line, their
        // window and the two flags changed below.
        analysis.lines[line].count = { 9, true, true, false, 1000, 400, 600, 40, 0, 0, 600, 40, 50, 110 };
        analysis.lines[line].activity = { true, true, false, 10.5, 1.5, 2.5, 6 };
    }
    analysis.lines[kCesium137Line].count.detected = true; // 605 keV gets a note
    analysis.lines[4].activity.limitValid = false; // 40K: no limit
    // Summed after the lines are filled, and before the analysis goes on to the screening and the
    // rows.
    analysis.cesium
        = SumCesium(analysis.lines[kCesium134SumLine].activity, analysis.lines[kCesium137Line].activity);
    const WindowScreening screening = ScreenWindowAnalysis(analysis, true, 50);
    const auto rows = WindowTableRows(analysis, windows, screening, { "unfamiliar_variant" });

    ASSERT_EQ(static_cast<std::size_t>(kNuclideLineCount + 1), rows.size());
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const auto& row = rows[line];
        EXPECT_EQ("window", Cell(row, "method"));
        EXPECT_EQ("", Cell(row, "gain"));
        EXPECT_EQ("", Cell(row, "chi2_dof"));
        EXPECT_EQ(kNuclideLines[line].label, Cell(row, "nuclide"));
        EXPECT_EQ(std::to_string(kNuclideLines[line].energy), Cell(row, "line_keV"));
        EXPECT_DOUBLE_EQ(windows[line].low, std::stod(Cell(row, "low_keV")));
        EXPECT_EQ("600", Cell(row, "net"));
        EXPECT_EQ(line == kCesium137Line ? "1" : "0", Cell(row, "detected"));
        EXPECT_EQ("10.5", Cell(row, "activity_bq_kg"));
        // An invalid limit gives an empty cell, although the 6 is still stored in the line.
        EXPECT_EQ(line == 4 ? "" : "6", Cell(row, "activity_detection_limit"));
        EXPECT_EQ("", Cell(row, "verdict"));
        // The line's own note comes first, then the one passed in, joined by a semicolon.
        EXPECT_EQ(
            line == 1 ? "cs137_interference;unfamiliar_variant" : "unfamiliar_variant", Cell(row, "note"));
    }
    const auto& sum = rows.back();
    EXPECT_EQ(kSumRowName, Cell(sum, "nuclide"));
    // 10.5 from each of the two caesium lines.
    EXPECT_EQ("21", Cell(sum, "activity_bq_kg"));
    // The limits add up plainly, 6 + 6 = 12; added in squares they would give about 8.5.
    EXPECT_EQ("12", Cell(sum, "activity_detection_limit"));
    EXPECT_EQ("below_screening", Cell(sum, "verdict"));
    EXPECT_EQ("unfamiliar_variant", Cell(sum, "note"));
}

} // namespace
