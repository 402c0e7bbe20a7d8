// libFuzzer entry point: any bytes through the Tka recogniser and reader.
#include "ReadResultChecks.h"
#include "readers/TkaReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsTka(bytes, "measurement.tka");
    CheckReadResult(ReadTka(bytes));
    return 0;
}
