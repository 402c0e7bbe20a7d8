/*
 * Maps a measurement's figures to one verdict and supplies its code and display text. Screen tests
 * its conditions in a fixed order and returns at the first that settles the matter, collecting
 * reasons only for an unreliable analysis.
 */
#include "fit/ScreeningVerdict.h"

#include <cmath>

const char* VerdictCode(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NoBackground:
        return "no_background";
    case Verdict::Unreliable:
        return "unreliable";
    case Verdict::Confirm:
        return "confirm";
    case Verdict::Insufficient:
        return "insufficient";
    case Verdict::BelowScreening:
        return "below_screening";
    }
    // Reached only by a value outside the enumeration; the result is then empty, not null.
    return "";
}

const char* VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NoBackground:
        return "判定不可 (BG未補正)";
    case Verdict::Unreliable:
        return "判定不可 (信頼できない解析)";
    case Verdict::Confirm:
        return "要確定検査 (Ge)";
    case Verdict::Insufficient:
        return "測定下限値が 25 Bq/kg を超えています: 測定時間を延長してください";
    case Verdict::BelowScreening:
        return "スクリーニングレベル未満";
    }
    return "";
}

ScreeningResult Screen(const ScreeningInput& input)
{
    if (!input.hasBackground)
        return { Verdict::NoBackground, { kNoteNoBackground } };
    std::vector<std::string> reasons;
    // A fit with no degrees of freedom left cannot show that it fits.
    if (input.fitted && !(input.chiSquarePerDof <= kMaxChiSquarePerDof))
        reasons.emplace_back(kNotePoorFit);
    // The negated comparison also rejects a NaN, which a plain "greater than" would let pass.
    if (input.fitted && !(std::abs(input.gain - 1) <= kMaxGainDeviation))
        reasons.emplace_back(kNoteGain);
    if (input.cesium134Interference)
        reasons.emplace_back(kNoteCesium134Interference);
    if (!reasons.empty())
        return { Verdict::Unreliable, reasons };
    // This comes before the limit test: at level 50, a sum of 60 with a limit of 30 is Confirm,
    // not Insufficient.
    if (input.sum >= input.screeningLevel)
        return { Verdict::Confirm, {} };
    if (!input.sumLimitExists || input.sumDetectionLimit > kScreeningDetectionLimit)
        return { Verdict::Insufficient, {} };
    return { Verdict::BelowScreening, {} };
}
