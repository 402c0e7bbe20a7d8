// "ATSAnalysisDef.txt" in the work folder: the analysis settings kept
// between runs, one "key=value" a line. Today one key: screening_level, the
// caesium sum's screening level in Bq/kg (50 ... 100).
#pragma once

#include "fit/ScreeningVerdict.h"

#include <string>
#include <string_view>

inline constexpr char kAnalysisDefFileName[] = "ATSAnalysisDef.txt";

struct AnalysisDef {
    int screeningLevel = kDefaultScreeningLevel;
};

// The file's text into settings. 0 when it was read; -1 when it is damaged
// (settings at their defaults then): a line that is no "key=value", an
// unknown key, a key twice, or a screening level that is no whole number
// from 50 to 100. Blank lines are skipped; a CR before the line end is
// allowed.
int ParseAnalysisDef(std::string_view text, AnalysisDef& settings);

std::string FormatAnalysisDef(const AnalysisDef& settings);

// Reads workFolder's file (workFolder ends with a separator). 0 read, 1 none
// (defaults), -1 damaged (defaults).
int ReadAnalysisDef(const std::string& workFolder, AnalysisDef& settings);

// Replaces workFolder's file through a temporary beside it; false when it
// could not (the old file stays).
bool WriteAnalysisDef(const std::string& workFolder, const AnalysisDef& settings);
