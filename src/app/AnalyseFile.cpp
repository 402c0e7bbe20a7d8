#include "app/AnalyseFile.h"

#include "app/BatchMessages.h"
#include "fit/MeasurementTime.h"
#include "measurement/AnalysisRefusal.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "sample/FileDigest.h"
#include "translation/TextLookup.h"

namespace {

// %1: the file's name.
constexpr char kSampledAfterStart[]
    = QT_TRANSLATE_NOOP("AnalyseFile", "「%1」の測定は試料採取日時より前に始まっています。");

// A sampling date after the measurement began would "correct" the activity
// for decay that has not yet happened.
bool SampledAfterTheMeasurement(const SampleValues& values)
{
    if (!values.samplingTime)
        return false;
    const std::optional<std::time_t> start = MeasurementStart(values.measurement);
    return start && *values.samplingTime > *start;
}

// The register's row for the file's bytes, as the worker read them: this
// process never opens an input itself.
const SampleEntry* RegisteredEntry(const std::string& bytes, const SampleRegister* sampleRegister)
{
    return sampleRegister != nullptr && !sampleRegister->samples.empty()
        ? sampleRegister->Find(Sha256Hex(bytes))
        : nullptr;
}

} // namespace

FileAnalysis AnalyseFile(
    const std::string& path, const FileBytes& read, const MeasurementAnalysisSettings& settings,
    const SampleSources& samples)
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
    SampleValues values = EffectiveSampleValues(*loaded.measurement,
        RegisteredEntry(read.bytes, samples.sampleRegister), samples.sheet, samples.runSampled);
    if (SampledAfterTheMeasurement(values)) {
        result.failure = Utf8ToCP932(MessageText("AnalyseFile", kSampledAfterStart, { path }));
        return result;
    }
    result.analysis = AnalyseSampleValues(values, 0, settings);
    result.measurement = std::move(values.measurement);
    result.sample = std::move(values.details);
    result.analysed = true;
    return result;
}
