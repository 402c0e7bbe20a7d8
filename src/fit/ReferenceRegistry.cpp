/*
 * Adds and removes stored references, keeping the copies in the references folder and the list
 * file in step. Adding checks the measurement, reads the list, picks a free name, copies the file,
 * rewrites the list and then logs the calibration; removing rewrites the list before it deletes
 * the copy. In both orders an interruption can leave a copy that is not listed, but not a listed
 * entry whose copy this code had yet to make or had already deleted. Refusals come back as a
 * ReferenceChange with done unset.
 */
#include "fit/ReferenceRegistry.h"

#include "app/ProgramOptions.h"
#include "calibration/CalibrationRecords.h"
#include "fit/MeasurementTime.h"
#include "sample/FileDigest.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// With up to 16 bytes of extension a name has at most 176 bytes, which leaves 24 for "-" and a
// number under the 200 that IsReferenceFileName allows.
constexpr std::size_t kMaxStemBytes = 160;

// Must accept no character that IsReferenceFileName refuses, or a chosen name would make the list
// unreadable.
bool SafeCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
        || c == '-';
}

// A change that did not happen, for issue.
ReferenceChange Refused(ReferenceIssue issue)
{
    ReferenceChange change;
    // The text is made first, as the next line moves the issue's strings away.
    change.error = CommandLineText(issue);
    change.issue = std::move(issue);
    return change;
}

} // namespace

ReferenceIssue ReferenceRefusal(const Measurement& measurement,
    const std::vector<ReferenceActivity>& activities, const std::string& certified)
{
    // The negated comparison also refuses a live time that is NaN.
    if (!measurement.background || !(measurement.background->liveTime > 0)
        || measurement.background->counts.empty())
        return { ReferenceProblem::NoBackground, {}, {} };
    if (activities.empty())
        return { ReferenceProblem::NoActivities, {}, {} };
    // These characters would break the tab-separated line the geometry is written to.
    if (measurement.geometry.find_first_of("\t\r\n") != std::string::npos)
        return { ReferenceProblem::GeometryWithControl, {}, {} };
    SamplingDate date;
    if (!ParseSamplingDate(certified, date))
        return { ReferenceProblem::CertificateDateForm, certified, {} };
    const std::optional<std::time_t> start = MeasurementStart(measurement);
    if (!start)
        return { ReferenceProblem::NoMeasurementDate, {}, {} };
    // Equal moments pass. The certificate date has no seconds, so one of 10:30 is accepted for a
    // start at 10:30:20.
    if (LocalMoment(date) > *start)
        return { ReferenceProblem::CertifiedAfterMeasurement, certified, {} };
    return {};
}

// Replaces each byte outside the allowed set by "_", then numbers the name until taken says it is
// free: "my file.ats" becomes "my_file.ats", then "my_file-2.ats", then "my_file-3.ats".
std::string ChooseReferenceFileName(
    const std::string& sourcePath, const std::function<bool(const std::string&)>& taken)
{
    std::string name = fs::path(sourcePath).filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !SafeCharacter(c); }, '_');
    // A leading dot is not allowed in a stored name: ".ats" becomes "reference.ats", and an empty
    // name becomes "reference".
    if (name.empty() || name[0] == '.')
        name.insert(0, "reference");
    const std::size_t dot = name.rfind('.');
    std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? "" : name.substr(dot).substr(0, 16);
    stem.resize(std::min(stem.size(), kMaxStemBytes));
    std::string chosen = stem + extension;
    for (int number = 2; taken(chosen); ++number)
        chosen = stem + '-' + std::to_string(number) + extension;
    return chosen;
}

ReferenceChange AddReference(const std::string& workFolder, const std::string& sourcePath,
    const Measurement& measurement, const std::vector<ReferenceActivity>& activities,
    const std::string& certified)
{
    if (ReferenceIssue refusal = ReferenceRefusal(measurement, activities, certified))
        return Refused(std::move(refusal));
    std::vector<ReferenceEntry> entries;
    // Only damage stops the change, since rewriting would lose the entries that could not be read.
    // A missing list (1) counts as empty, and the first reference creates it.
    if (ReadReferenceDef(workFolder, entries) == -1)
        return Refused({ ReferenceProblem::DefinitionsDamaged, {}, {} });

    const fs::path folder = fs::path(workFolder) / kReferenceFolderName;
    std::error_code error;
    // A folder that already exists is no error. A failure is kept in error and tested before the
    // copy.
    fs::create_directories(folder, error);
    ReferenceEntry entry { measurement.geometry, {}, certified, activities };
    // Both places are asked: the folder may hold a copy that is not listed, and the list may name
    // a copy that is gone.
    entry.fileName = ChooseReferenceFileName(sourcePath, [&](const std::string& name) {
        std::error_code ignored;
        return fs::exists(folder / name, ignored)
            || std::any_of(
                entries.begin(), entries.end(), [&](const ReferenceEntry& e) { return e.fileName == name; });
    });
    const fs::path copy = folder / entry.fileName;
    // With copy_options::none an existing file is an error and is not overwritten.
    if (error || !fs::copy_file(sourcePath, copy, fs::copy_options::none, error))
        return Refused({ ReferenceProblem::CannotCopy, folder.string(), error.message() });
    entries.push_back(entry);
    if (!WriteReferenceDef(workFolder, entries)) {
        // Takes the new copy back, so a failed save leaves no unlisted file behind.
        fs::remove(copy, error);
        return Refused({ ReferenceProblem::CannotWrite, {}, {} });
    }
    ReferenceChange change;
    change.done = true;
    change.line = FormatReferenceLine(entry);
    std::string sha256;
    // The reference is stored by now, so a digest or log that fails does not undo it: the digest
    // is left empty, and a log failure is told in logError while done stays true.
    if (!Sha256OfFile(copy.string(), sha256))
        sha256.clear();
    if (!AppendCalibrations(workFolder,
            ReferenceRecords(entry, sha256, LoginName(), LocalTimeText(std::time(nullptr))), change.logError))
        change.logError = std::string(kCalibrationLogName) + " " + change.logError;
    return change;
}

ReferenceChange RemoveReference(const std::string& workFolder, const std::string& fileName)
{
    std::vector<ReferenceEntry> entries;
    if (ReadReferenceDef(workFolder, entries) == -1)
        return Refused({ ReferenceProblem::DefinitionsDamaged, {}, {} });
    const auto found = std::find_if(
        entries.begin(), entries.end(), [&](const ReferenceEntry& e) { return e.fileName == fileName; });
    if (found == entries.end())
        return Refused({ ReferenceProblem::NotStored, fileName, {} });
    ReferenceChange change;
    // Taken before the erase, which invalidates found.
    change.line = FormatReferenceLine(*found);
    entries.erase(found);
    if (!WriteReferenceDef(workFolder, entries))
        return Refused({ ReferenceProblem::CannotWrite, {}, {} });
    std::error_code ignored;
    // A copy that cannot be deleted is left without an error; it is no longer listed, and
    // ChooseReferenceFileName passes over its name.
    fs::remove(fs::path(workFolder) / kReferenceFolderName / fileName, ignored);
    change.done = true;
    return change;
}
