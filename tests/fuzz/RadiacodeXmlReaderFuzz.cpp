// libFuzzer entry point: any bytes as a RadiaCode XML file; what is read
// must survive an N42 export and read back.
#include "ReadResultChecks.h"
#include "readers/N42Reader.h"
#include "readers/N42Writer.h"
#include "readers/RadiacodeXmlReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsRadiacodeXml(bytes, "");
    const ReadResult r = ReadRadiacodeXml(bytes);
    CheckReadResult(r);
    if (r.measurement && !ReadN42(N42Document(*r.measurement)).measurement)
        std::abort();
    return 0;
}
