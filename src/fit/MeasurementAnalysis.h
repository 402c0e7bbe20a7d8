// The analysis of one measurement by the method its container allows: the
// whole-spectrum fit where the lab's references for the container resolve
// their nuclides, else the window method; each with the caesium sum, the
// screening verdict and the notes that say why a value or the verdict is
// missing. The batch table, the nuclide dialog and the report all show this
// one result.
#pragma once

#include "fit/FitAnalysis.h"
#include "fit/ReferenceLibrary.h"
#include "fit/WindowScreening.h"
#include "spectrum/SampleAnalysis.h"

#include <optional>
#include <string>
#include <vector>

// The note on every row of an .ats file of a kind not seen before, whose
// values may be read wrongly.
inline constexpr char kNoteUnfamiliarVariant[] = "unfamiliar_variant";

enum class AnalysisMethod { Fit, Window };

// "fit", "window".
const char* AnalysisMethodCode(AnalysisMethod method);

struct MeasurementAnalysisSettings {
    AnalysisSettings window {}; // windows, efficiencies and the sampling date
    const ReferenceLibrary* references = nullptr; // the fit for the containers it solves; nullptr: none
    int screeningLevel = kDefaultScreeningLevel; // Bq/kg
};

// The caesium sum in Bq/kg, by either method.
struct CesiumSumResult {
    double value = 0, uncertainty = 0;
    std::optional<double> decisionThreshold; // the fit's only
    std::optional<double> detectionLimit; // none where either nuclide's limit does not exist
    std::optional<bool> detected; // the fit's only: value above the decision threshold
};

struct MeasurementAnalysis {
    AnalysisMethod method = AnalysisMethod::Window;
    // A background spectrum with a live time was subtracted; without one
    // every peak may be the room's and there is no verdict.
    bool hasBackground = false;
    std::vector<std::string> fileNotes; // codes that hold for every row, such as unfamiliar_variant
    // What the stored references of the measurement's container resolve;
    // none when the container has no references.
    std::optional<Separability> references;
    EnergyWindow windows[kNuclideLineCount]; // the windows the window method counted in
    int screeningLevel = kDefaultScreeningLevel; // Bq/kg, the verdict's

    FitAnalysis fit; // method Fit: per resolved nuclide, the sum, the verdict, the notes
    // The windows' counts and activities, worked out for every measurement
    // (the dialog shows and calibrates the windows on any file); the
    // measurement's result only for method Window.
    SampleAnalysis window {};
    WindowScreening windowScreening; // method Window: the rows' notes, the sum's limit, the verdict
};

// The fit when settings.references solves the measurement's container (its
// GEOMETRY as written), else the window method. Both count the foreground
// shifted by shift channels, as the display shows it.
MeasurementAnalysis AnalyseMeasurement(
    const Measurement& measurement, int shift, const MeasurementAnalysisSettings& settings);

// A background spectrum with a live time, which the window method subtracts.
bool HasBackgroundSpectrum(const Measurement& measurement);

// The verdict on the caesium sum; none where the sum is missing.
const std::optional<ScreeningResult>& ScreeningOf(const MeasurementAnalysis& analysis);

// The caesium sum; none where either nuclide has no activity (no weight, no
// efficiency, no reference that resolves it).
std::optional<CesiumSumResult> CesiumSumOf(const MeasurementAnalysis& analysis);

// The codes of the sum's row: why the sum or its verdict is missing, the
// verdict's reasons; without the file's notes. (A fit nuclide's row:
// FitNuclideNotes; a window line's: windowScreening.lineNotes.)
std::vector<std::string> SumNotes(const MeasurementAnalysis& analysis);
