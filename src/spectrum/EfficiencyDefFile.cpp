/*
 * Keeps the table of detector efficiencies as text in the work folder. Reading passes the file's
 * bytes to ParseEfficiencyDef, which hands each line that is not blank to ReadEntry; one bad line
 * rejects the whole text. Writing formats the entries that are present and replaces the file. Both
 * directions must agree on the order of the fields, since they are told apart by position up to
 * the optional origin.
 */
#include "spectrum/EfficiencyDefFile.h"

#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "spectrum/NumberText.h"

#include <cmath>

namespace {

std::string FilePath(const std::string& workFolder) { return workFolder + kEfficiencyDefFileName; }

// One line of the file into table; false when it is damaged.
bool ReadEntry(std::string_view line, EfficiencyTable& table)
{
    size_t position = 0;
    double geometry = 0, energy = 0, value = 0, uncertainty = 0;
    if (!NextNumber(line, position, geometry) || !NextNumber(line, position, energy)
        || !NextNumber(line, position, value) || !NextNumber(line, position, uncertainty))
        return false;
    std::optional<EfficiencyOrigin> origin;
    // Anything after the fourth number must be a complete origin; trailing blanks alone leave the
    // entry without one.
    if (!OnlyBlanksFrom(line, position)) {
        // The origin's fields stand apart from the numbers.
        if (!IsBlank(line[position]) || !ParseEfficiencyOrigin(line.substr(position), origin.emplace()))
            return false;
    }
    const int index = NuclideLineIndex(energy);
    // The range is checked before the cast to int, which is undefined for a double that does not
    // fit. A code of 1.5 fails the trunc comparison, and so does NaN, being unequal to itself.
    if (geometry != std::trunc(geometry) || geometry < 0 || geometry >= kGeometryCount || index < 0)
        return false;
    Efficiency& entry = table.entries[static_cast<int>(geometry)][index];
    // Written as negated comparisons so that NaN is refused too. An uncertainty of 0 is allowed,
    // an efficiency of 0 is not.
    if (entry.present || !(value > 0) || !(uncertainty >= 0))
        return false;
    entry = { true, value, uncertainty, std::move(origin) };
    return true;
}

} // namespace

const Efficiency* FindEfficiency(const EfficiencyTable& table, int geometry, int line)
{
    if (geometry < 0 || geometry >= kGeometryCount || line < 0 || line >= kNuclideLineCount)
        return nullptr;
    // The pointer returned leads into table itself, so it must not outlive the table.
    const Efficiency& entry = table.entries[geometry][line];
    return entry.present ? &entry : nullptr;
}

bool MadeWithOtherWindow(const Efficiency& efficiency, const EnergyWindow& window)
{
    // Windows are kept in their shortest exact form, so an unchanged one compares equal.
    return efficiency.origin
        && (efficiency.origin->window.low != window.low || efficiency.origin->window.high != window.high);
}

int ParseEfficiencyDef(std::string_view text, EfficiencyTable& table)
{
    table = {};
    // Lines are collected in a separate table, so that damage in a later line cannot leave the
    // caller with the entries before it.
    EfficiencyTable read {};
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline takes all the remaining text; otherwise the newline goes
        // too, so each pass shortens the text and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (OnlyBlanksFrom(line, 0))
            continue;
        if (!ReadEntry(line, read))
            return -1;
    }
    table = read;
    return 0;
}

std::string FormatEfficiencyDef(const EfficiencyTable& table)
{
    std::string text;
    for (int geometry = 0; geometry < kGeometryCount; ++geometry) {
        for (int line = 0; line < kNuclideLineCount; ++line) {
            const Efficiency& entry = table.entries[geometry][line];
            // Absent entries get no line: written as zeros they would make the file damaged when
            // read, as the efficiency must be positive.
            if (entry.present)
                text += std::to_string(geometry) + ' ' + std::to_string(kNuclideLines[line].energy) + ' '
                    + ShortestNumber(entry.value) + ' ' + ShortestNumber(entry.relativeUncertainty)
                    + (entry.origin ? ' ' + EfficiencyOriginText(*entry.origin) : std::string()) + '\n';
        }
    }
    return text;
}

int ReadEfficiencyDef(const std::string& workFolder, EfficiencyTable& table)
{
    // Emptied first, so that the returns for a missing folder or file leave no old entries behind.
    table = {};
    if (workFolder.empty())
        return 1;
    std::string bytes;
    const int found = ReadWholeSettingsFile(FilePath(workFolder), bytes);
    // 1 (missing) and -1 (damaged) are passed on as they are; only bytes read whole are parsed.
    return found != 0 ? found : ParseEfficiencyDef(bytes, table);
}

int WriteEfficiencyDef(const std::string& workFolder, const EfficiencyTable& table)
{
    if (workFolder.empty())
        return -1;
    const std::string text = FormatEfficiencyDef(table);
    return ReplaceFileContents(FilePath(workFolder), text.data(), text.size()) ? 0 : -1;
}
