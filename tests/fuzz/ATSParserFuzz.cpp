// libFuzzer entry point: any byte string as an .ats file, through the
// loading path's recognition and decoding, and as already decoded text.
#include "measurement/LoadMeasurement.h"
#include "readers/AtsReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadMeasurement("fuzz.ats", bytes);
    ReadAtsText(bytes);
    return 0;
}
