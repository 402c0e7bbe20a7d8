#include "fit/ReferenceRegistry.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "app/ProgramOptions.h"
#include "fit/MeasurementTime.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxStemBytes = 160;

bool SafeCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
        || c == '-';
}

} // namespace

std::string ReferenceRefusal(const Measurement& measurement, const std::vector<ReferenceActivity>& activities,
    const std::string& certified)
{
    if (!measurement.background || !(measurement.background->liveTime > 0)
        || measurement.background->counts.empty())
        return BatchText(BatchMessage::NoBackground);
    if (activities.empty())
        return BatchText(BatchMessage::NoActivities);
    if (measurement.geometry.find_first_of("\t\r\n") != std::string::npos)
        return BatchText(BatchMessage::GeometryWithControl);
    SamplingDate date;
    if (!ParseSamplingDate(certified, date))
        return BatchText(BatchMessage::CertifiedNotADate, { certified });
    const std::optional<std::time_t> start = MeasurementStart(measurement);
    if (!start)
        return BatchText(BatchMessage::NoReadableDate);
    if (LocalMoment(date) > *start)
        return BatchText(BatchMessage::CertifiedAfterStart, { certified });
    return {};
}

std::string ChooseReferenceFileName(
    const std::string& sourcePath, const std::function<bool(const std::string&)>& taken)
{
    std::string name = fs::path(sourcePath).filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !SafeCharacter(c); }, '_');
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
    ReferenceChange change;
    change.error = ReferenceRefusal(measurement, activities, certified);
    if (!change.error.empty())
        return change;
    std::vector<ReferenceEntry> entries;
    if (ReadReferenceDef(workFolder, entries) == -1) {
        change.error = BatchText(BatchMessage::DamagedFixFirst, { kReferenceDefFileName });
        return change;
    }

    const fs::path folder = fs::path(workFolder) / kReferenceFolderName;
    std::error_code error;
    fs::create_directories(folder, error);
    ReferenceEntry entry { measurement.geometry, {}, certified, activities };
    entry.fileName = ChooseReferenceFileName(sourcePath, [&](const std::string& name) {
        std::error_code ignored;
        return fs::exists(folder / name, ignored)
            || std::any_of(
                entries.begin(), entries.end(), [&](const ReferenceEntry& e) { return e.fileName == name; });
    });
    const fs::path copy = folder / entry.fileName;
    if (error || !fs::copy_file(sourcePath, copy, fs::copy_options::none, error)) {
        change.error
            = BatchText(BatchMessage::CannotCopyInto, { folder.string(), LocaleTextToUtf8(error.message()) });
        return change;
    }
    entries.push_back(entry);
    if (!WriteReferenceDef(workFolder, entries)) {
        fs::remove(copy, error);
        change.error = BatchText(BatchMessage::CannotWrite, { kReferenceDefFileName });
        return change;
    }
    change.done = true;
    change.line = FormatReferenceLine(entry);
    return change;
}

ReferenceChange RemoveReference(const std::string& workFolder, const std::string& fileName)
{
    ReferenceChange change;
    std::vector<ReferenceEntry> entries;
    if (ReadReferenceDef(workFolder, entries) == -1) {
        change.error = BatchText(BatchMessage::DamagedFixFirst, { kReferenceDefFileName });
        return change;
    }
    const auto found = std::find_if(
        entries.begin(), entries.end(), [&](const ReferenceEntry& e) { return e.fileName == fileName; });
    if (found == entries.end()) {
        change.error = BatchText(BatchMessage::NoSuchReference, { fileName });
        return change;
    }
    change.line = FormatReferenceLine(*found);
    entries.erase(found);
    if (!WriteReferenceDef(workFolder, entries)) {
        change.error = BatchText(BatchMessage::CannotWrite, { kReferenceDefFileName });
        return change;
    }
    std::error_code ignored;
    fs::remove(fs::path(workFolder) / kReferenceFolderName / fileName, ignored);
    change.done = true;
    return change;
}
