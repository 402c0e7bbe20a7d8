#include "app/Folders.h"
#include "spectrum/Smoothing.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One read delivers at most 1022 characters; the rest of a longer line
// arrives as lines of its own.
constexpr int kLineBufferSize = 1023;
constexpr long kLargestWeight = 128;

} // namespace

int ReadFilterDef(int values[kFilterDefValueCount])
{
    // Without a work folder the file is skipped, never looked for elsewhere.
    if (workFolder[0] == '\0')
        return 1;
    const std::string path = std::string(workFolder) + "ATSFilterDef.txt";
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return 1;

    int stored = 0;
    char line[kLineBufferSize];
    while (std::fgets(line, kLineBufferSize, file.get()) != nullptr) {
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
