/*
 * Merges entered details into a copy of the measurement and analyses that copy, so the container,
 * weight and sampling time in the analysis match the details kept beside it.
 */
#include "sample/SampleValues.h"

#include "fit/MeasurementTime.h"
#include "measurement/StrictNumber.h"

#include <climits>

namespace {

// The container code of an entered container; -1 when it is none.
int EnteredContainerCode(const std::string& geometry)
{
    // Codes run from 0 to INT_MAX, which keeps the cast from overflowing: 3000000000 gives -1, as
    // does text that ParseInteger refuses.
    long long code = 0;
    return ParseInteger(geometry, code) && code >= 0 && code <= INT_MAX ? static_cast<int>(code) : -1;
}

} // namespace

SampleValues EffectiveSampleValues(const Measurement& measurement, const SampleEntry* registered,
    const SampleEntry* sheet, const std::optional<SamplingDate>& runSampled)
{
    SampleValues values { EffectiveSampleDetails(measurement, registered, sheet), measurement, std::nullopt };
    const SampleDetails& details = values.details;
    Measurement& m = values.measurement;
    m.sample = details.name;
    m.remark = details.remark;
    // An unchanged container skips this block, so the file's own geometryCode survives even where
    // the container's text is no number.
    if (details.geometry != measurement.geometry) {
        m.geometry = details.geometry;
        if (m.ats)
            m.ats->geometryCode = EnteredContainerCode(details.geometry);
    }
    m.weightGrams = details.weightGrams;
    if (!values.details.sampled)
        values.details.sampled = runSampled;
    if (values.details.sampled)
        values.samplingTime = LocalMoment(*values.details.sampled);
    return values;
}

MeasurementAnalysis AnalyseSampleValues(
    const SampleValues& values, int shift, const MeasurementAnalysisSettings& settings)
{
    MeasurementAnalysisSettings own = settings;
    // Both fields are replaced together: a sampling time of 0 counts as a real moment only while
    // the flag is true.
    own.window.decayCorrection = values.samplingTime.has_value();
    own.window.samplingTime = values.samplingTime.value_or(0);
    return AnalyseMeasurement(values.measurement, shift, own);
}
