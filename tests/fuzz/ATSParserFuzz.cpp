// libFuzzer entry point: any byte string as an .ats file, through the
// loading path's recognition and decoding, and as already decoded text.
// What is read must hold the model's limits, and a complete measurement's
// N42.42-2011 export must read back.
#include "ReadResultChecks.h"
#include "measurement/LoadMeasurement.h"
#include "readers/AtsReader.h"
#include "readers/N42Reader.h"
#include "readers/N42Writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadMeasurement("fuzz.ats", bytes);
    for (const ReadResult& r : { ReadAts(bytes), ReadAtsText(bytes) }) {
        CheckReadResult(r, true);
        const bool complete = r.measurement && IsComplete(r.measurement->foreground)
            && (!r.measurement->background || IsComplete(*r.measurement->background));
        if (complete && !ReadN42(N42Document(*r.measurement)).measurement)
            std::abort();
    }
    return 0;
}
