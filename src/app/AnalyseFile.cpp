#include "app/AnalyseFile.h"

#include "fit/MeasurementTime.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "sample/FileDigest.h"

namespace {

// A sampling date after the measurement began would "correct" the activity
// for decay that has not yet happened.
bool SampledAfterTheMeasurement(const SampleValues& values)
{
    if (!values.samplingTime)
        return false;
    const std::optional<std::time_t> start = MeasurementStart(values.measurement);
    return start && *values.samplingTime > *start;
}

const SampleEntry* RegisteredEntry(const std::string& path, const SampleRegister* sampleRegister)
{
    // Without rows there is nothing to find: the file is not read again.
    std::string sha256;
    return sampleRegister != nullptr && !sampleRegister->samples.empty() && Sha256OfFile(path, sha256)
        ? sampleRegister->Find(sha256)
        : nullptr;
}

} // namespace

FileAnalysis AnalyseFile(
    const std::string& path, const MeasurementAnalysisSettings& settings, const SampleSources& samples)
{
    FileAnalysis result;
    LoadResult loaded = LoadMeasurement(path);
    if (!loaded.measurement) {
        result.failure = loaded.message;
        return result;
    }
    if (!loaded.measurement->foreground.calibration.Present()) {
        result.failure = NoCalibrationMessage(path);
        return result;
    }
    SampleValues values = EffectiveSampleValues(*loaded.measurement,
        RegisteredEntry(path, samples.sampleRegister), samples.sheet, samples.runSampled);
    if (SampledAfterTheMeasurement(values)) {
        result.failure = "「" + Utf8ToCP932(path) + "」の測定は試料採取日時より前に始まっています。";
        return result;
    }
    result.analysis = AnalyseSampleValues(values, 0, settings);
    result.measurement = std::move(values.measurement);
    result.sample = std::move(values.details);
    result.analysed = true;
    return result;
}
