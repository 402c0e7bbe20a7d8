/*
 * Builds the calibration log's records from two sources: a saved efficiency, giving one record,
 * and a reference entry, giving one record per activity. Nothing is written here; the caller gets
 * the filled records back. Fields that a source has no data for keep their defaults.
 */
#include "calibration/CalibrationRecords.h"

#include "measurement/TextEncoding.h"

CalibrationRecord EfficiencyRecord(
    int geometry, int line, const Efficiency& efficiency, const std::string& referenceFile)
{
    CalibrationRecord record;
    record.geometry = std::to_string(geometry);
    // The label is CP932 in the nuclide table and is converted, since the record's text is UTF-8.
    record.nuclide = CP932ToUtf8(kNuclideLines[line].label);
    record.referenceFile = referenceFile;
    CalibratedEfficiency made;
    made.lineKeV = kNuclideLines[line].energy;
    made.value = efficiency.value;
    made.relativeUncertainty = efficiency.relativeUncertainty;
    // Without an origin the save time, login, window, digest and certificate fields stay at their
    // defaults, while energy, value and uncertainty are still recorded.
    if (efficiency.origin) {
        const EfficiencyOrigin& origin = *efficiency.origin;
        record.saved = origin.saved;
        record.login = origin.login;
        made.window = origin.window;
        record.referenceSha256 = origin.referenceSha256;
        record.certificateBq = origin.certificateBq;
        record.certificateRelativeUncertainty = origin.certificateRelativeUncertainty;
        record.certified = origin.certified;
    }
    record.efficiency = made;
    return record;
}

std::vector<CalibrationRecord> ReferenceRecords(const ReferenceEntry& entry, const std::string& sha256,
    const std::string& login, const std::string& saved)
{
    std::vector<CalibrationRecord> records;
    SamplingDate certified;
    // Parsed once for the whole entry; a date that cannot be read leaves the certified field unset
    // but does not drop the records.
    const bool dated = ParseSamplingDate(entry.certified, certified);
    for (const ReferenceActivity& activity : entry.activities) {
        CalibrationRecord record;
        record.saved = saved;
        record.login = login;
        record.geometry = entry.geometry;
        record.nuclide = FitNuclideName(activity.nuclide);
        record.referenceSha256 = sha256;
        record.referenceFile = entry.fileName;
        record.certificateBq = activity.becquerel;
        record.certificateRelativeUncertainty = activity.relativeUncertainty;
        if (dated)
            record.certified = certified;
        records.push_back(record);
    }
    return records;
}
