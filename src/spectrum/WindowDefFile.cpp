/*
 * Loads and saves the energy windows as text, one line per nuclide line. ReadWindowDef fills in
 * the defaults first, then splits the file into lines and has ReadLine check and store each one; a
 * single bad line rejects the whole file. WriteWindowDef produces the same format, with numbers
 * that read back to the same doubles.
 */
#include "spectrum/WindowDefFile.h"

#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "spectrum/NumberText.h"

#include <algorithm>
#include <string>

namespace {

// A line is three numbers; one far longer than that is damage, not data.
constexpr std::size_t kMaxLineLength = 256;

std::string FilePath(const std::string& workFolder) { return workFolder + kWindowDefFileName; }

// One line of the file into windows; false when it is damaged.
bool ReadLine(std::string_view line, EnergyWindow windows[kNuclideLineCount], bool seen[kNuclideLineCount])
{
    size_t position = 0;
    double energy = 0, low = 0, high = 0;
    if (!NextNumber(line, position, energy) || !NextNumber(line, position, low)
        || !NextNumber(line, position, high))
        return false;
    if (!OnlyBlanksFrom(line, position))
        return false;
    const int index = NuclideLineIndex(energy);
    // seen catches an energy that comes twice. Equal edges are accepted.
    if (index < 0 || seen[index] || low > high)
        return false;
    seen[index] = true;
    windows[index] = { low, high };
    return true;
}

} // namespace

void SetDefaultWindows(EnergyWindow windows[kNuclideLineCount])
{
    for (int i = 0; i < kNuclideLineCount; ++i)
        windows[i] = DefaultWindow(kNuclideLines[i].energy);
}

int ReadWindowDef(const std::string& workFolder, EnergyWindow windows[kNuclideLineCount])
{
    // Done before anything can fail, so the caller has usable windows whatever is returned.
    SetDefaultWindows(windows);
    if (workFolder.empty())
        return 1;
    std::string text;
    if (const int found = ReadWholeSettingsFile(FilePath(workFolder), text); found != 0)
        return found;

    // Lines are collected in a separate array. Stored straight into windows, the good lines ahead
    // of a damaged one would stay there mixed with defaults.
    EnergyWindow read[kNuclideLineCount];
    SetDefaultWindows(read);
    bool seen[kNuclideLineCount] = {};
    const std::string_view bytes = text;
    for (std::size_t position = 0; position < bytes.size();) {
        // Without a final newline find gives npos, and min turns that into the end of the text, so
        // the last line is read as well.
        const std::size_t lineEnd = std::min(bytes.find('\n', position), bytes.size());
        const std::string_view line = bytes.substr(position, lineEnd - position);
        position = lineEnd + 1;
        // Tested before the blank check, so an overlong line of blanks is damage too. A CR before
        // the newline counts as a blank and does no harm.
        if (line.size() > kMaxLineLength)
            return -1;
        if (OnlyBlanksFrom(line, 0))
            continue;
        if (!ReadLine(line, read, seen))
            return -1;
    }
    std::copy(read, read + kNuclideLineCount, windows);
    return 0;
}

int WriteWindowDef(const std::string& workFolder, const EnergyWindow windows[kNuclideLineCount])
{
    if (workFolder.empty())
        return -1;
    std::string text;
    // Every line is written, including those still at their default, so later reads take these
    // values from the file.
    for (int i = 0; i < kNuclideLineCount; ++i)
        text += ShortestNumber(kNuclideLines[i].energy) + ' ' + ShortestNumber(windows[i].low) + ' '
            + ShortestNumber(windows[i].high) + '\n';
    return ReplaceFileContents(FilePath(workFolder), text.data(), text.size()) ? 0 : -1;
}
