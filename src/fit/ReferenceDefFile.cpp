/*
 * Reads and writes the list of stored references as tab-separated text, and checks the activity
 * fields that come from that file or from the command line. Reading goes from the whole text to
 * lines, from a line to its fields and from an activity field to its two numbers, and one bad
 * field refuses the whole text. Results are gathered in local variables and moved out at the end,
 * so a failure hands over no half-read list. The formatting functions write the same layout back.
 */
#include "fit/ReferenceDefFile.h"

#include "app/ProgramOptions.h"
#include "measurement/StrictNumber.h"
#include "readers/TextFields.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "spectrum/NumberText.h"

#include <algorithm>

namespace {

// Callers that build names must stay within this, or the list they write is refused as damaged
// when next read.
constexpr std::size_t kMaxFileNameBytes = 200;

// Empty fields are kept: "a", tab, tab, "b" gives three fields, and an empty text gives one empty
// field. The views point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return fields;
        text.remove_prefix(end + 1);
    }
}

// A number that is the whole field, without blanks around it.
bool ExactNumber(std::string_view field, double& value)
{
    return !field.empty() && TrimBlanks(field).size() == field.size() && ParseNumber(field, value);
}

bool ParseActivity(std::string_view field, ReferenceActivity& activity, std::string& error)
{
    const std::size_t equals = field.find('=');
    // The colon is searched from the equals sign on, so one before it does not count. In
    // "137Cs=12.5:0.03" equals is 5 and colon 10; the activity is the 10 - 5 - 1 = 4 characters
    // from 6, "12.5", and the rest after the colon is "0.03".
    const std::size_t colon = field.find(':', equals == std::string_view::npos ? 0 : equals);
    ReferenceIssue issue;
    if (equals == std::string_view::npos || colon == std::string_view::npos) {
        issue = { ReferenceProblem::NotAnActivityField, std::string(field), {} };
    } else if (const std::optional<FitNuclide> nuclide = FitNuclideNamed(field.substr(0, equals))) {
        issue = ParseReferenceActivity(
            *nuclide, field.substr(equals + 1, colon - equals - 1), field.substr(colon + 1), activity);
    } else {
        issue = { ReferenceProblem::UnknownNuclide, std::string(field.substr(0, equals)), {} };
    }
    // An issue of None gives an empty text, so success also clears an earlier error.
    error = CommandLineText(issue);
    return !issue;
}

bool HasControlCharacter(std::string_view text)
{
    // The cast matters where char is signed: the bytes of a UTF-8 character above 0x7F would be
    // negative there and pass for control characters.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool ReadLine(std::string_view line, ReferenceEntry& entry)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    SamplingDate date;
    // The count is tested first because the later conditions index the fields. Four is the least:
    // geometry, file name, date and one activity. An empty geometry passes.
    if (fields.size() < 4 || HasControlCharacter(fields[0]) || !IsReferenceFileName(fields[1])
        || !ParseSamplingDate(std::string(fields[2]), date))
        return false;
    entry.geometry = fields[0];
    entry.fileName = fields[1];
    entry.certified = fields[2];
    // The reason is dropped, since the file's reader reports damage as a whole.
    std::string ignored;
    std::vector<ReferenceActivity> activities;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        ReferenceActivity activity {};
        // A tab at the end of a line leaves an empty last field, which is refused here.
        if (!ParseActivity(fields[i], activity, ignored))
            return false;
        activities.push_back(activity);
    }
    for (std::size_t i = 0; i < activities.size(); ++i) {
        // Compares each activity with those before it, so each pair is looked at once.
        for (std::size_t j = 0; j < i; ++j) {
            if (activities[i].nuclide == activities[j].nuclide)
                return false;
        }
    }
    entry.activities = std::move(activities);
    return true;
}

std::string FilePath(const std::string& workFolder) { return workFolder + kReferenceDefFileName; }

} // namespace

bool IsReferenceFileName(std::string_view name)
{
    // With separators outside the allowed characters and a leading dot refused, a name cannot be
    // "..", or lead out of the folder it is appended to.
    if (name.empty() || name.size() > kMaxFileNameBytes || name[0] == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
    });
}

ReferenceIssue ParseReferenceActivity(
    FitNuclide nuclide, std::string_view becquerel, std::string_view relative, ReferenceActivity& activity)
{
    double value = 0, uncertainty = 0;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    // The uncertainty test below does the same.
    if (!ExactNumber(becquerel, value) || !(value > 0))
        return { ReferenceProblem::ActivityNotAboveZero, FitNuclideName(nuclide), {} };
    if (!ExactNumber(relative, uncertainty) || !(uncertainty >= 0 && uncertainty < 1))
        return { ReferenceProblem::UncertaintyOutsideRange, FitNuclideName(nuclide), {} };
    activity = { nuclide, value, uncertainty };
    return {};
}

bool ParseReferenceActivities(
    std::string_view text, char separator, std::vector<ReferenceActivity>& activities, std::string& error)
{
    // activities keeps its former content when a field is refused; ParseReferenceDef, in contrast,
    // empties its entries first.
    std::vector<ReferenceActivity> read;
    for (std::string_view field : Split(text, separator)) {
        ReferenceActivity activity {};
        if (!ParseActivity(field, activity, error))
            return false;
        for (const ReferenceActivity& earlier : read) {
            if (earlier.nuclide == activity.nuclide) {
                error = CommandLineText({ ReferenceProblem::NuclideTwice, FitNuclideName(activity.nuclide), {} });
                return false;
            }
        }
        read.push_back(activity);
    }
    activities = std::move(read);
    return true;
}

int ParseReferenceDef(std::string_view text, std::vector<ReferenceEntry>& entries)
{
    entries.clear();
    std::vector<ReferenceEntry> read;
    for (const std::string_view line : SplitLines(text)) {
        if (line.empty())
            continue;
        ReferenceEntry entry;
        if (!ReadLine(line, entry))
            return -1;
        // The file name identifies an entry when a reference is removed, so it may occur once in
        // the list. Several entries may share a geometry.
        for (const ReferenceEntry& earlier : read) {
            if (earlier.fileName == entry.fileName)
                return -1;
        }
        read.push_back(std::move(entry));
    }
    entries = std::move(read);
    return 0;
}

std::string FormatReferenceLine(const ReferenceEntry& entry)
{
    // Geometry and file name are written unchecked; a tab or line break in either would split the
    // line differently on reading, so callers refuse such values before they build an entry.
    std::string line = entry.geometry + '\t' + entry.fileName + '\t' + entry.certified;
    for (const ReferenceActivity& activity : entry.activities)
        line += std::string("\t") + FitNuclideName(activity.nuclide) + '='
            + ShortestNumber(activity.becquerel) + ':' + ShortestNumber(activity.relativeUncertainty);
    return line;
}

std::string FormatReferenceDef(const std::vector<ReferenceEntry>& entries)
{
    std::string text;
    for (const ReferenceEntry& entry : entries)
        text += FormatReferenceLine(entry) + '\n';
    return text;
}

int ReadReferenceDef(const std::string& workFolder, std::vector<ReferenceEntry>& entries)
{
    entries.clear();
    std::string bytes;
    const int found = ReadWholeSettingsFile(FilePath(workFolder), bytes);
    // A missing file (1) and an unreadable one (-1) are passed on as they are, with entries
    // already empty; the text is parsed only after a successful read.
    return found != 0 ? found : ParseReferenceDef(bytes, entries);
}

bool WriteReferenceDef(const std::string& workFolder, const std::vector<ReferenceEntry>& entries)
{
    const std::string text = FormatReferenceDef(entries);
    return ReplaceFileContents(FilePath(workFolder), text.data(), text.size());
}
