// The fit's analysis of one measurement: activities of the resolved
// nuclides, their concentrations in the sample, the caesium sum and the
// screening verdict, with the notes that say why a cell or the verdict is
// missing.
#pragma once

#include "fit/FitLimits.h"
#include "fit/ScreeningVerdict.h"
#include "fit/SpectrumFit.h"
#include "measurement/Measurement.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

inline constexpr char kNoteNoWeight[] = "no_weight";
inline constexpr char kNoteNoReference[] = "no_reference";
inline constexpr char kNoteNoDate[] = "no_date";

struct FitSettings {
    int screeningLevel = kDefaultScreeningLevel; // Bq/kg
    std::optional<std::time_t> samplingTime; // activities at this moment rather than at the measurement
};

struct FitNuclideResult {
    FitNuclide nuclide;
    FitEstimate becquerel; // in the sample during the measurement
    std::optional<FitEstimate> concentration; // Bq/kg; none without a weight or a date
};

struct FitAnalysis {
    SpectrumFit fit; // not valid: nothing else is filled in but a note
    std::vector<FitNuclideResult> nuclides; // in the fit's order
    std::optional<FitEstimate> sum; // 134Cs + 137Cs, Bq/kg
    std::optional<ScreeningResult> screening;
    std::vector<std::string> notes; // why cells or the verdict are missing; the verdict's reasons
};

// The sample's spectra as the fit takes them: raw counts, the energies of
// its calibration, the background only where it has as many channels and a
// time.
SampleSpectra SampleSpectraOf(const Measurement& measurement);

FitAnalysis AnalyseByFit(
    const Measurement& measurement, const ResponseSet& responses, const FitSettings& settings);

// The codes that say why nuclide's row (index into analysis.nuclides) has
// no concentration: no_weight, no_date.
std::vector<std::string> FitNuclideNotes(const FitAnalysis& analysis, std::size_t nuclide);
