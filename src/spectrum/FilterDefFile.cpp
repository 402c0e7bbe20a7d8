#include "settings/SettingsFile.h"
#include "spectrum/Smoothing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One read delivers at most 1022 characters; the rest of a longer line
// arrives as lines of its own.
constexpr std::size_t kLineBufferSize = 1023;
constexpr long kLargestWeight = 128;

// The next line of bytes from position into line, as one read of at most
// 1022 characters gives it: up to and including its line end.
void NextLine(const std::string& bytes, std::size_t& position, char (&line)[kLineBufferSize])
{
    std::size_t length = std::min(kLineBufferSize - 1, bytes.size() - position);
    const std::size_t lineEnd = bytes.find('\n', position);
    if (lineEnd != std::string::npos && lineEnd - position < length)
        length = lineEnd - position + 1;
    std::memcpy(line, bytes.data() + position, length);
    line[length] = '\0';
    position += length;
}

} // namespace

int ReadFilterDef(const std::string& workFolder, int values[kFilterDefValueCount])
{
    // Without a work folder the file is skipped, never looked for elsewhere.
    if (workFolder.empty())
        return 1;
    const SettingsFile file = ReadSettingsFile(workFolder + "ATSFilterDef.txt");
    if (file.state == SettingsFile::Missing)
        return 1;
    if (file.state == SettingsFile::Damaged)
        return -1;

    int stored = 0;
    char line[kLineBufferSize];
    for (std::size_t position = 0; position < file.bytes.size();) {
        NextLine(file.bytes, position, line);
        if (line[0] < '0' || line[0] > '9')
            continue;
        // atoi's leading integer; strtol saturates where atoi would overflow,
        // and a saturated value is out of range like any other.
        const long value = std::strtol(line, nullptr, 10);
        if (value > kLargestWeight)
            continue;
        values[stored++] = static_cast<int>(value);
        if (stored == kFilterDefValueCount)
            return 0;
    }
    return -1;
}
