/*
 * Decides whether a measurement can be analysed and, if not, words the refusal as one sentence.
 * MissingForAnalysis looks only at the parsed data and lists the lacking parts; AnalysisRefusal
 * calls it and looks each part up in kPartNames. The wording is translated piece by piece and
 * joined afterwards, while the .ats keys go in untranslated.
 */
#include "measurement/AnalysisRefusal.h"

#include "measurement/LoadMeasurement.h"
#include "translation/TextLookup.h"

namespace {

// The enum's value is the index into kPartNames, so a new MissingPart needs its row at the same
// position.
struct PartName {
    const char* name; // CP932
    const char* atsKey; // the .ats file's key for it
};

// In the order of MissingPart.
constexpr PartName kPartNames[] = {
    { QT_TRANSLATE_NOOP("AnalysisRefusal", "測定スペクトル"), "SPECTR" },
    { QT_TRANSLATE_NOOP("AnalysisRefusal", "エネルギー校正"), "ECALIBRATION" },
    { QT_TRANSLATE_NOOP("AnalysisRefusal", "ライブタイム"), "TIME" },
    { QT_TRANSLATE_NOOP("AnalysisRefusal", "バックグラウンドスペクトルの測定時間"), "BGNDTIME" },
    { QT_TRANSLATE_NOOP("AnalysisRefusal", "バックグラウンドの測定時間に対するバックグラウンドスペクトル"),
        "BGNDSPECTR" },
};

// The message: the file's name, these and the parts between them.
constexpr char kBeforeParts[] = QT_TRANSLATE_NOOP("AnalysisRefusal", "には");
constexpr char kBetweenParts[] = QT_TRANSLATE_NOOP("AnalysisRefusal", "、");
constexpr char kKeyBefore[] = QT_TRANSLATE_NOOP("AnalysisRefusal", "（");
constexpr char kKeyAfter[] = QT_TRANSLATE_NOOP("AnalysisRefusal", "）");
constexpr char kAfterParts[] = QT_TRANSLATE_NOOP("AnalysisRefusal", "がないため、解析できません。");

std::string Text(const char* cp932) { return Translated("AnalysisRefusal", cp932); }

} // namespace

std::vector<MissingPart> MissingForAnalysis(const Measurement& measurement)
{
    std::vector<MissingPart> missing;
    const Spectrum& foreground = measurement.foreground;
    if (foreground.counts.empty())
        missing.push_back(MissingPart::Spectrum);
    if (!foreground.calibration.Present())
        missing.push_back(MissingPart::Calibration);
    if (!(foreground.liveTime > 0))
        missing.push_back(MissingPart::LiveTime);
    const std::optional<Spectrum>& background = measurement.background;
    const bool backgroundCounts = background && !background->counts.empty();
    // An .ats file keeps its BGNDTIME even without a BGNDSPECTR block.
    const bool backgroundTime
        = background ? background->liveTime > 0 : measurement.ats && measurement.ats->bgndTime > 0;
    // This test and the next exclude each other, and a measurement with neither background counts
    // nor time passes both. An .ats file with a bgndTime of 600 but no background lacks
    // BackgroundSpectrum.
    if (backgroundCounts && !backgroundTime)
        missing.push_back(MissingPart::BackgroundTime);
    if (backgroundTime && !backgroundCounts)
        missing.push_back(MissingPart::BackgroundSpectrum);
    return missing;
}

std::string AnalysisRefusal(const std::string& path, const Measurement& measurement)
{
    const std::vector<MissingPart> missing = MissingForAnalysis(measurement);
    if (missing.empty())
        return {};
    std::string parts;
    for (const MissingPart part : missing) {
        const PartName& name = kPartNames[static_cast<int>(part)];
        if (!parts.empty())
            parts += Text(kBetweenParts);
        parts += Text(name.name);
        if (measurement.format == MeasurementFormat::Ats)
            parts += Text(kKeyBefore) + name.atsKey + Text(kKeyAfter);
    }
    // Before translation, a.ats without calibration and live time gives
    // 「a.ats」にはエネルギー校正（ECALIBRATION）、ライブタイム（TIME）がないため、解析できません。
    return MessageFileName(path) + Text(kBeforeParts) + parts + Text(kAfterParts);
}
