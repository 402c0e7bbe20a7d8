#include "measurement/LoadMeasurement.h"

#include "measurement/TextEncoding.h"
#include "readers/CsvReader.h"
#include "readers/ReadResult.h"
#include "readers/SpeReader.h"
#include "readers/TkaReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file kinds in the order their recognisers are asked; each recogniser
// looks at the bytes (and, only where content cannot decide, the name).
struct FormatReader {
    MeasurementFormat format;
    const char* name; // for messages (CP932)
    bool (*recognises)(std::string_view bytes, std::string_view fileName);
    ReadResult (*read)(std::string_view bytes);
};

const FormatReader kReaders[] = {
    // Each reader adds its entry here.
    { MeasurementFormat::Spe, "IAEA SPE", IsSpe, ReadSpe },
    { MeasurementFormat::Csv, "CSV", IsCsv, ReadCsv },
    // Known by its extension alone, so asked after every kind its content tells.
    { MeasurementFormat::Tka, "TKA", IsTka, ReadTka },
};

} // namespace

std::optional<MeasurementFormat> RecogniseFormat(std::string_view bytes, std::string_view fileName)
{
    for (const FormatReader& reader : kReaders)
        if (reader.recognises(bytes, fileName))
            return reader.format;
    return std::nullopt;
}
