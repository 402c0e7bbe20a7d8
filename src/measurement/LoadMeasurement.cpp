#include "measurement/LoadMeasurement.h"

#include "measurement/TextEncoding.h"
#include "readers/CnfReader.h"
#include "readers/N42Reader.h"
#include "readers/RadiacodeXmlReader.h"
#include "readers/ReadResult.h"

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
    { MeasurementFormat::N42_2006, "N42.42-2006", IsN42Edition2006, ReadN42 },
    { MeasurementFormat::N42_2011, "N42.42-2011", IsN42Edition2011, ReadN42 },
    { MeasurementFormat::RadiacodeXml, "RadiaCode XML", IsRadiacodeXml, ReadRadiacodeXml },
    { MeasurementFormat::Cnf, "CNF", IsCnf, ReadCnf },
};

} // namespace

std::optional<MeasurementFormat> RecogniseFormat(std::string_view bytes, std::string_view fileName)
{
    for (const FormatReader& reader : kReaders)
        if (reader.recognises(bytes, fileName))
            return reader.format;
    return std::nullopt;
}
