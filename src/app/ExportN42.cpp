#include "app/ExportN42.h"

#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "readers/N42Writer.h"

#include <cstdio>

int RunExportN42(const ExportOptions& options)
{
    const LoadResult loaded = LoadMeasurement(options.file);
    if (!loaded.measurement) {
        std::fprintf(stderr, "Vellumir: %s\n", CP932ToUtf8(loaded.message).c_str());
        return 1;
    }
    if (!WriteN42File(options.output, *loaded.measurement)) {
        std::fprintf(stderr, "Vellumir: %s: cannot be written\n", options.output.c_str());
        return 1;
    }
    return 0;
}
