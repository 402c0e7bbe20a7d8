#include "app/Dump.h"

#include "measurement/LoadMeasurement.h"
#include "measurement/MeasurementDump.h"
#include "measurement/TextEncoding.h"

#include <cstdio>

int RunDump(const std::string& path)
{
    const LoadResult loaded = LoadMeasurement(path);
    if (!loaded.measurement) {
        std::fprintf(stderr, "Vellumir: %s\n", CP932ToUtf8(loaded.message).c_str());
        return 1;
    }
    const std::string text = MeasurementDump(*loaded.measurement);
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}
