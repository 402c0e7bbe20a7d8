#include "measurement/AnalysisRefusal.h"

#include "measurement/TextEncoding.h"

namespace {

struct PartName {
    const char* name; // CP932
    const char* atsKey; // the .ats file's key for it
};

// In the order of MissingPart.
constexpr PartName kPartNames[] = {
    { "測定スペクトル", "SPECTR" },
    { "エネルギー校正", "ECALIBRATION" },
    { "ライブタイム", "TIME" },
    { "バックグラウンドスペクトルの測定時間", "BGNDTIME" },
    { "バックグラウンドの測定時間に対するバックグラウンドスペクトル", "BGNDSPECTR" },
};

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
            parts += "、";
        parts += name.name;
        if (measurement.format == MeasurementFormat::Ats)
            parts += std::string("（") + name.atsKey + "）";
    }
    return "「" + Utf8ToCP932(path) + "」には" + parts + "がないため、解析できません。";
}
