// The rows of the batch table from the column "method" on: by the fit, one
// row per resolved nuclide, or by the window method, one row per line; then
// the caesium sum's row with the verdict.
#pragma once

#include "fit/MeasurementAnalysis.h"

#include <string>
#include <vector>

// The batch table's columns, in order.
inline constexpr const char* kAnalyseColumns[]
    = { "file", "sample_id", "sample_name", "date", "geometry", "weight_g", "time_s", "bgnd_time_s", "method",
          "gain", "chi2_dof", "nuclide", "line_keV", "low_keV", "high_keV", "channels", "gross", "continuum",
          "net", "net_u", "decision_threshold", "detection_limit", "detected", "activity_bq_kg", "activity_u",
          "activity_decision_threshold", "activity_detection_limit", "verdict", "note" };

// The index of column in kAnalyseColumns.
std::size_t AnalyseColumn(const char* column);

inline constexpr char kSumRowName[] = "134Cs+137Cs";

// The cells of columns "method" ... "note" of each row; fileNotes (such as
// unfamiliar_variant) are added to every row's note.
std::vector<std::vector<std::string>> FitTableRows(
    const FitAnalysis& analysis, const std::vector<std::string>& fileNotes);

// The same for the window method over windows; the sum's detection limit is
// the two lines' limits added.
std::vector<std::vector<std::string>> WindowTableRows(const SampleAnalysis& analysis,
    const EnergyWindow windows[kNuclideLineCount], const WindowScreening& screening,
    const std::vector<std::string>& fileNotes);

// The rows of analysis by its method.
std::vector<std::vector<std::string>> AnalysisTableRows(const MeasurementAnalysis& analysis);
