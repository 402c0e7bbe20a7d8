/*
 * Builds one measurement's details in layers: the measurement's own values first, then each given
 * row laid over them, so the row applied last wins, detail by detail.
 */
#include "sample/SampleDetails.h"

namespace {

void Overlay(SampleDetails& details, const SampleEntry& entry)
{
    details.sampleId = entry.sampleId.value_or(details.sampleId);
    details.name = entry.name.value_or(details.name);
    details.geometry = entry.geometry.value_or(details.geometry);
    details.weightGrams = entry.weightGrams.value_or(details.weightGrams);
    // Both sides are optional here, so value_or, which yields a plain value, does not fit; the
    // test keeps an earlier layer's date when this row has none.
    if (entry.sampled)
        details.sampled = entry.sampled;
    details.customer = entry.customer.value_or(details.customer);
    details.remark = entry.remark.value_or(details.remark);
}

} // namespace

SampleDetails EffectiveSampleDetails(
    const Measurement& measurement, const SampleEntry* registered, const SampleEntry* sheet)
{
    SampleDetails details;
    details.name = measurement.sample;
    details.geometry = measurement.geometry;
    details.weightGrams = measurement.weightGrams;
    details.remark = measurement.remark;
    if (registered != nullptr)
        Overlay(details, *registered);
    if (sheet != nullptr)
        Overlay(details, *sheet);
    return details;
}
