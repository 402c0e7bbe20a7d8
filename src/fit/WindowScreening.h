// The window method's verdict and notes, for containers without references:
// a detected 134Cs 796 keV peak biases the 137Cs window (its side band lies
// on the 605 keV peak), so the 137Cs row and the sum get a note and the
// verdict is withheld; the 605 keV row beside detected 137Cs gets a note
// too (its side band lies on the 662 keV peak).
#pragma once

#include "fit/ScreeningVerdict.h"
#include "spectrum/SampleAnalysis.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr char kNoteCesium137Interference[] = "cs137_interference";
inline constexpr char kNoteNoEfficiency[] = "no_efficiency";
inline constexpr char kNoteWindowChanged[] = "window_changed";

struct WindowScreening {
    std::vector<std::string> lineNotes[kNuclideLineCount]; // by index into kNuclideLines
    std::vector<std::string> sumNotes;
    bool sumLimitExists = false;
    double sumDetectionLimit = 0; // Bq/kg: the two lines' limits added
    std::optional<ScreeningResult> screening; // none without both activities
};

// true where the 605 keV row's limits are left out of the dialog and the
// report: 137Cs is detected beside it.
bool HidesCesium134LowLimits(const SampleAnalysis& analysis);

WindowScreening ScreenWindowAnalysis(const SampleAnalysis& analysis, bool hasBackground, int screeningLevel);
