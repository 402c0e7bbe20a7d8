// The screening verdict on the caesium sum of a NaI measurement: a sample is
// cleared only below the screening level with a detection limit of the sum
// of at most 25 Bq/kg; a result that cannot be trusted gets no verdict but
// a reason; everything else goes to a germanium confirmation.
#pragma once

#include <string>
#include <vector>

inline constexpr int kDefaultScreeningLevel = 50; // Bq/kg
inline constexpr int kScreeningLevelMin = 50, kScreeningLevelMax = 100;
inline constexpr double kScreeningDetectionLimit = 25; // Bq/kg, for the sum
inline constexpr double kMaxChiSquarePerDof = 2;
inline constexpr double kMaxGainDeviation = 0.02;

enum class Verdict { NoBackground, Unreliable, Confirm, Insufficient, BelowScreening };

// "no_background", "unreliable", "confirm", "insufficient", "below_screening".
const char* VerdictCode(Verdict verdict);

// The text the dialog and the report show, in the user interface's language
// (CP932).
std::string VerdictText(Verdict verdict);

// The note codes that withhold a verdict.
inline constexpr char kNoteNoBackground[] = "no_background";
inline constexpr char kNotePoorFit[] = "poor_fit";
inline constexpr char kNoteGain[] = "gain";
inline constexpr char kNoteCesium134Interference[] = "cs134_interference";

struct ScreeningInput {
    bool hasBackground = false;
    bool fitted = false; // chiSquarePerDof and gain come from a fit
    double chiSquarePerDof = 0, gain = 1;
    bool cesium134Interference = false; // the window method's 137Cs is biased by detected 134Cs
    double sum = 0; // Bq/kg
    bool sumLimitExists = false;
    double sumDetectionLimit = 0; // Bq/kg
    int screeningLevel = kDefaultScreeningLevel; // Bq/kg
};

struct ScreeningResult {
    Verdict verdict;
    std::vector<std::string> notes; // the reasons for no_background or unreliable
};

// The first that applies: no background; an unreliable analysis (chi^2/nu
// above 2, gain off by more than 2 %, 134Cs biasing the window method); the
// sum at or above the screening level; a detection limit above 25 Bq/kg (a
// missing one counts as above); else below the screening level.
ScreeningResult Screen(const ScreeningInput& input);
