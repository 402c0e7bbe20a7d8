/*
 * Judges the caesium sum from the line results of an analysis and gathers notes for each line and
 * for the sum. The line notes are filled first, because a sum that is not valid takes over those
 * of its two lines and ends without a verdict. A valid sum goes on to Screen.
 */
#include "fit/WindowScreening.h"

#include "fit/FitAnalysis.h"
#include "spectrum/NuclideData.h"

#include <algorithm>

namespace {

constexpr int kCesium134LowLine = 1; // 605 keV

} // namespace

bool HidesCesium134LowLimits(const SampleAnalysis& analysis)
{
    return analysis.lines[kCesium137Line].count.detected;
}

WindowScreening ScreenWindowAnalysis(const SampleAnalysis& analysis, bool hasBackground, int screeningLevel)
{
    WindowScreening result;
    const LineAnalysis& cesium134 = analysis.lines[kCesium134SumLine];
    const LineAnalysis& cesium137 = analysis.lines[kCesium137Line];
    const bool interference = cesium134.count.detected;
    if (!hasBackground)
        result.sumNotes.emplace_back(kNoteNoBackground);
    if (interference) {
        result.lineNotes[kCesium137Line].emplace_back(kNoteCesium134Interference);
        result.sumNotes.emplace_back(kNoteCesium134Interference);
    }
    if (HidesCesium134LowLimits(analysis))
        result.lineNotes[kCesium134LowLine].emplace_back(kNoteCesium137Interference);
    // The two efficiency gaps share one note, and a gap outside the values tested here adds none.
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const ActivityGap gap = analysis.lines[line].gap;
        if (gap == ActivityGap::NoEfficiencyFile || gap == ActivityGap::NoEfficiency)
            result.lineNotes[line].emplace_back(kNoteNoEfficiency);
        else if (gap == ActivityGap::WindowChanged)
            result.lineNotes[line].emplace_back(kNoteWindowChanged);
        else if (gap == ActivityGap::NoMeasurementDate)
            result.lineNotes[line].emplace_back(kNoteNoDate);
        else if (gap == ActivityGap::NoWeight)
            result.lineNotes[line].emplace_back(kNoteNoWeight);
    }

    const CesiumSum& sum = analysis.cesium;
    if (!sum.valid) {
        // Two lines that both lack a weight give the sum one note, since a note it already has is
        // skipped.
        for (const int line : { kCesium134SumLine, kCesium137Line }) {
            for (const std::string& note : result.lineNotes[line]) {
                if (note != kNoteCesium134Interference
                    && std::find(result.sumNotes.begin(), result.sumNotes.end(), note)
                        == result.sumNotes.end())
                    result.sumNotes.push_back(note);
            }
        }
        return result;
    }
    // One missing limit leaves the sum without any, which Screen treats as too high. Limits of 12
    // and 14 Bq/kg add up to 26, above the 25 allowed.
    result.sumLimitExists = cesium134.activity.limitValid && cesium137.activity.limitValid;
    if (result.sumLimitExists)
        result.sumDetectionLimit = cesium134.activity.detectionLimit + cesium137.activity.detectionLimit;
    // fitted keeps its default of false, so Screen passes over the chi-square and gain checks.
    ScreeningInput input;
    input.hasBackground = hasBackground;
    input.cesium134Interference = interference;
    input.sum = sum.value;
    input.sumLimitExists = result.sumLimitExists;
    input.sumDetectionLimit = result.sumDetectionLimit;
    input.screeningLevel = screeningLevel;
    result.screening = Screen(input);
    return result;
}
