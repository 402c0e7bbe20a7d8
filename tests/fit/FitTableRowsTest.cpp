/*
 * Checks how a finished fit analysis becomes rows of the batch table. Synthetic spectra go through
 * AnalyseByFit, FitTableRows turns the result into text cells, and Cell finds a cell by its column
 * name. The numbers are read back from the text and compared with the analysis they came from,
 * once with a sample weight and once without.
 */
#include "fit/FitTableRows.h"

#include "SyntheticMeasurement.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Rows begin at the method column, so the table index is shifted by that column's index: note is
// column 26 of the table and cell 20 of the row.
std::string Cell(const std::vector<std::string>& row, const char* column)
{
    return row[AnalyseColumn(column) - AnalyseColumn("method")];
}

TEST(FitTableRows, HeaderIsTheBatchTablesColumns)
{
    std::string header;
    for (const char* column : kAnalyseColumns)
        header += (header.empty() ? "" : ",") + std::string(column);
    EXPECT_EQ("file,date,geometry,weight_g,time_s,bgnd_time_s,method,gain,chi2_dof,nuclide,line_keV,low_keV,"
              "high_keV,channels,gross,continuum,net,net_u,decision_threshold,detection_limit,detected,"
              "activity_bq_kg,activity_u,activity_decision_threshold,activity_detection_limit,verdict,note",
        header);
}

TEST(FitTableRows, OneRowPerResolvedNuclideThenTheSumWithTheVerdict)
{
    std::mt19937 engine(14);
    const SampleSpectra spectra = synthetic::Measure(
        { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 }, { FitNuclide::K40, 80 } }, 3600, 7200,
        engine);
    const ResponseSet& responses = synthetic::LabResponses();

    const FitAnalysis weighed = AnalyseByFit(synthetic::MeasurementOf(spectra, 1000), responses, {});
    // The second argument is a note of the caller's, expected in the note cell of each row.
    const auto rows = FitTableRows(weighed, { "unfamiliar_variant" });
    ASSERT_EQ(responses.nuclides.size() + 1, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(AnalyseColumn("note") - AnalyseColumn("method") + 1, row.size());
        EXPECT_EQ("fit", Cell(row, "method"));
        EXPECT_DOUBLE_EQ(weighed.fit.gain, std::stod(Cell(row, "gain")));
        EXPECT_DOUBLE_EQ(
            weighed.fit.chiSquare / weighed.fit.degreesOfFreedom, std::stod(Cell(row, "chi2_dof")));
        // These ten columns describe a single gamma line. A fit uses the whole spectrum, so they
        // stay empty but must still be present to keep later cells in place.
        for (std::size_t column = AnalyseColumn("line_keV"); column <= AnalyseColumn("detection_limit");
             ++column)
            EXPECT_EQ("", row[column - AnalyseColumn("method")]) << kAnalyseColumns[column];
        const bool sum = i + 1 == rows.size();
        EXPECT_EQ(sum ? kSumRowName : FitNuclideName(responses.nuclides[i]), Cell(row, "nuclide"));
        // 60 Bq of 137Cs and 50 Bq of 134Cs in 1000 g give about 110 Bq/kg, hence confirm.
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
    for (const auto& row : FitTableRows(weightless, {})) {
        EXPECT_EQ("", Cell(row, "activity_bq_kg"));
        EXPECT_EQ("", Cell(row, "verdict"));
        EXPECT_EQ("no_weight", Cell(row, "note"));
    }
}

} // namespace
