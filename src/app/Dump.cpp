/*
 * Loads one file and prints its text form, or reports the loader's message converted from CP932 to
 * UTF-8.
 */
#include "app/Dump.h"

#include "app/BatchMessages.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/MeasurementDump.h"
#include "measurement/TextEncoding.h"

#include <cstdio>

int RunDump(const std::string& path)
{
    const LoadResult loaded = LoadMeasurement(path);
    if (!loaded.measurement) {
        PrintBatchMessage(stderr, CP932ToUtf8(loaded.message));
        return 1;
    }
    const std::string text = MeasurementDump(*loaded.measurement);
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Buffered output may fail only here, on a full disk say, so the flush counts too.
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}
