// libFuzzer entry point: any bytes through the Spe recogniser and reader.
#include "ReadResultChecks.h"
#include "readers/SpeReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsSpe(bytes, "measurement.spe");
    CheckReadResult(ReadSpe(bytes));
    return 0;
}
