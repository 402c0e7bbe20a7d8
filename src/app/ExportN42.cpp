/*
 * Converts by loading the file into the common measurement form and handing that to the N42
 * writer, so the input's kind does not matter here.
 */
#include "app/ExportN42.h"

#include "app/BatchMessages.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "readers/N42Writer.h"

#include <cstdio>

int RunExportN42(const ExportOptions& options)
{
    const LoadResult loaded = LoadMeasurement(options.file);
    if (!loaded.measurement) {
        PrintBatchMessage(stderr, CP932ToUtf8(loaded.message));
        return 1;
    }
    // Reached only with a loaded measurement, so an unreadable input never touches the output.
    if (!WriteN42File(options.output, *loaded.measurement)) {
        PrintBatchMessage(stderr, options.output + ": " + BatchText(BatchMessage::CannotBeWritten));
        return 1;
    }
    return 0;
}
