#include "app/AnalyseFile.h"

#include "fit/MeasurementTime.h"
#include "measurement/AnalysisRefusal.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"

namespace {

// A sampling date after the measurement began would "correct" the activity
// for decay that has not yet happened.
bool SampledAfterTheMeasurement(const Measurement& measurement, const AnalysisSettings& settings)
{
    if (!settings.decayCorrection)
        return false;
    const std::optional<std::time_t> start = MeasurementStart(measurement);
    return start && settings.samplingTime > *start;
}

} // namespace

FileAnalysis AnalyseFile(
    const std::string& path, const FileBytes& read, const MeasurementAnalysisSettings& settings)
{
    FileAnalysis result;
    if (read.outcome.status != FileReadStatus::Read) {
        result.failure = FileReadMessage(path, read.outcome);
        return result;
    }
    LoadResult loaded = ReadMeasurement(path, read.bytes);
    if (!loaded.measurement) {
        result.failure = loaded.message;
        return result;
    }
    result.failure = AnalysisRefusal(path, *loaded.measurement);
    if (!result.failure.empty())
        return result;
    if (SampledAfterTheMeasurement(*loaded.measurement, settings.window)) {
        result.failure = "「" + Utf8ToCP932(path) + "」の測定は試料採取日時より前に始まっています。";
        return result;
    }
    result.measurement = std::move(*loaded.measurement);
    result.analysis = AnalyseMeasurement(result.measurement, 0, settings);
    result.analysed = true;
    return result;
}
