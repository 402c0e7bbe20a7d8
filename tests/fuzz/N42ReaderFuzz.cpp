// libFuzzer entry point: any bytes as an N42 file. What is read is written
// as N42.42-2011 again, and that export must read back.
#include "ReadResultChecks.h"
#include "readers/N42Reader.h"
#include "readers/N42Writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsN42Edition2006(bytes, "");
    IsN42Edition2011(bytes, "");
    const ReadResult r = ReadN42(bytes);
    CheckReadResult(r);
    if (r.measurement && !ReadN42(N42Document(*r.measurement)).measurement)
        std::abort();
    return 0;
}
