#include "spectrum/WindowDefFile.h"

#include "app/Folders.h"
#include "settings/FileReplace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string FilePath() { return std::string(workFolder) + kWindowDefFileName; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next number of line from position, skipping blanks; from_chars reads
// a decimal point whatever the locale says.
bool NextNumber(std::string_view line, size_t& position, double& value)
{
    while (position < line.size() && IsBlank(line[position]))
        ++position;
    const char* first = line.data() + position;
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return false;
    position += static_cast<size_t>(end - first);
    return true;
}

int LineIndex(double energy)
{
    for (int i = 0; i < kNuclideLineCount; ++i) {
        if (energy == kNuclideLines[i].energy)
            return i;
    }
    return -1;
}

// One line of the file into windows; false when it is damaged.
bool ReadLine(std::string_view line, EnergyWindow windows[kNuclideLineCount], bool seen[kNuclideLineCount])
{
    size_t position = 0;
    double energy = 0, low = 0, high = 0;
    if (!NextNumber(line, position, energy) || !NextNumber(line, position, low)
        || !NextNumber(line, position, high))
        return false;
    for (; position < line.size(); ++position) {
        if (!IsBlank(line[position]))
            return false;
    }
    const int index = LineIndex(energy);
    if (index < 0 || seen[index] || low > high)
        return false;
    seen[index] = true;
    windows[index] = { low, high };
    return true;
}

std::string Number(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

void SetDefaultWindows(EnergyWindow windows[kNuclideLineCount])
{
    for (int i = 0; i < kNuclideLineCount; ++i)
        windows[i] = DefaultWindow(kNuclideLines[i].energy);
}

int ReadWindowDef(EnergyWindow windows[kNuclideLineCount])
{
    SetDefaultWindows(windows);
    if (workFolder[0] == '\0')
        return 1;
    std::ifstream file(FilePath(), std::ios::binary);
    if (!file)
        return 1;

    EnergyWindow read[kNuclideLineCount];
    SetDefaultWindows(read);
    bool seen[kNuclideLineCount] = {};
    std::string line;
    while (std::getline(file, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        if (!ReadLine(line, read, seen))
            return -1;
    }
    std::copy(read, read + kNuclideLineCount, windows);
    return 0;
}

int WriteWindowDef(const EnergyWindow windows[kNuclideLineCount])
{
    if (workFolder[0] == '\0')
        return -1;
    std::string text;
    for (int i = 0; i < kNuclideLineCount; ++i)
        text += Number(kNuclideLines[i].energy) + ' ' + Number(windows[i].low) + ' ' + Number(windows[i].high)
            + '\n';
    return ReplaceFileContents(FilePath(), text.data(), text.size()) ? 0 : -1;
}
