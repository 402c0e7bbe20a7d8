/*
 * Turns the figures of a caesium analysis into one verdict, and a verdict into its code or its
 * translated text. Screen is a chain of early returns, so each later test relies on the earlier
 * ones having passed. The checks for an unreliable analysis are gathered before returning, so the
 * result carries each reason that applies.
 */
#include "fit/ScreeningVerdict.h"

#include "translation/TextLookup.h"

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
    return "";
}

std::string VerdictText(Verdict verdict)
{
    // Translated under "ScreeningVerdict".
    const char* text = "";
    switch (verdict) {
    case Verdict::NoBackground:
        text = QT_TRANSLATE_NOOP("ScreeningVerdict", "判定不可 (BG未補正)");
        break;
    case Verdict::Unreliable:
        text = QT_TRANSLATE_NOOP("ScreeningVerdict", "判定不可 (信頼できない解析)");
        break;
    case Verdict::Confirm:
        text = QT_TRANSLATE_NOOP("ScreeningVerdict", "要確定検査 (Ge)");
        break;
    case Verdict::Insufficient:
        text = QT_TRANSLATE_NOOP(
            "ScreeningVerdict", "測定下限値が 25 Bq/kg を超えています: 測定時間を延長してください");
        break;
    case Verdict::BelowScreening:
        text = QT_TRANSLATE_NOOP("ScreeningVerdict", "スクリーニングレベル未満");
        break;
    }
    return Translated("ScreeningVerdict", text);
}

ScreeningResult Screen(const ScreeningInput& input)
{
    if (!input.hasBackground)
        return { Verdict::NoBackground, { kNoteNoBackground } };
    std::vector<std::string> reasons;
    // A fit with no degrees of freedom left cannot show that it fits.
    if (input.fitted && !(input.chiSquarePerDof <= kMaxChiSquarePerDof))
        reasons.emplace_back(kNotePoorFit);
    // Written as a negated <= so that a NaN gain is noted too. A gain of 0.975 is off by 0.025 and
    // gets the note.
    if (input.fitted && !(std::abs(input.gain - 1) <= kMaxGainDeviation))
        reasons.emplace_back(kNoteGain);
    if (input.cesium134Interference)
        reasons.emplace_back(kNoteCesium134Interference);
    if (!reasons.empty())
        return { Verdict::Unreliable, reasons };
    // Tested before the detection limit: a sum of 60 at level 50 asks for confirmation even when
    // no limit exists.
    if (input.sum >= input.screeningLevel)
        return { Verdict::Confirm, {} };
    if (!input.sumLimitExists || input.sumDetectionLimit > kScreeningDetectionLimit)
        return { Verdict::Insufficient, {} };
    return { Verdict::BelowScreening, {} };
}
