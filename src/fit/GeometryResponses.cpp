/*
 * Loads the reference measurements of one geometry and solves them for its nuclides' responses.
 * LoadGeometryResponses reads each matching entry with the loader it is given, checks and converts
 * it through ReferenceSpectraOf, and solves only when the collected activities can separate the
 * nuclides. An unusable file is reported in the result's problems and does not stop the others.
 */
#include "fit/GeometryResponses.h"

#include "fit/MeasurementTime.h"
#include "translation/TextLookup.h"

#include <algorithm>

// Keeps the order of first appearance: entries for "1", "2", "1" give "1", "2".
std::vector<std::string> ReferenceGeometries(const std::vector<ReferenceEntry>& entries)
{
    std::vector<std::string> geometries;
    for (const ReferenceEntry& entry : entries) {
        if (std::find(geometries.begin(), geometries.end(), entry.geometry) == geometries.end())
            geometries.push_back(entry.geometry);
    }
    return geometries;
}

bool ReferenceSpectraOf(
    const Measurement& measurement, const ReferenceEntry& entry, ReferenceSpectra& spectra)
{
    const Spectrum& foreground = measurement.foreground;
    const std::optional<std::time_t> start = MeasurementStart(measurement);
    SamplingDate certified;
    if (!measurement.background || !start || !ParseSamplingDate(entry.certified, certified))
        return false;
    const std::time_t certifiedAt = LocalMoment(certified);
    const Spectrum& background = *measurement.background;
    spectra.counts = foreground.counts;
    spectra.backgroundCounts = background.counts;
    spectra.energies = foreground.calibration.Energies(foreground.counts.size());
    spectra.liveTime = foreground.liveTime;
    spectra.backgroundTime = background.liveTime;
    // Brings the certified activities to the start of this measurement, because the counts reflect
    // what the source held then.
    spectra.activities = ActivitiesAt(entry.activities, certifiedAt, *start);
    // The spectra are already filled when this check fails, so a caller must discard them on
    // false. The certificate may not be dated after the measurement, and the channel counts must
    // agree.
    return certifiedAt <= *start && spectra.liveTime > 0 && spectra.backgroundTime > 0
        && spectra.energies.size() == spectra.counts.size() && spectra.counts.size() >= 2
        && spectra.backgroundCounts.size() == spectra.counts.size();
}

GeometryResponses LoadGeometryResponses(const std::string& workFolder,
    const std::vector<ReferenceEntry>& entries, const std::string& geometry, const MeasurementLoader& load)
{
    GeometryResponses result;
    result.geometry = geometry;
    std::vector<ReferenceSpectra> references;
    std::vector<std::vector<ReferenceActivity>> activities;
    for (const ReferenceEntry& entry : entries) {
        if (entry.geometry != geometry)
            continue;
        // The folder name is appended directly, so workFolder must end with a separator.
        const std::string path = workFolder + kReferenceFolderName + "/" + entry.fileName;
        const LoadResult loaded = load(path);
        ReferenceSpectra spectra;
        if (!loaded.measurement) {
            result.problems.push_back(loaded.message);
        } else if (!ReferenceSpectraOf(*loaded.measurement, entry, spectra)) {
            result.problems.push_back(path
                + Translated("GeometryResponses",
                    QT_TRANSLATE_NOOP("GeometryResponses", ": 参照スペクトルとして使えません。")));
        } else {
            // The activities are copied before the spectra are moved away; both lists grow
            // together, so equal indices mean the same reference.
            activities.push_back(spectra.activities);
            references.push_back(std::move(spectra));
        }
    }
    result.separability = SeparateNuclides(activities);
    // The rank is tested first, and SolveResponses does not run when it falls short; solved is
    // then false.
    result.solved = result.separability.FullRank() && SolveResponses(references, result.responses);
    return result;
}
