// libFuzzer entry point: any bytes as a CNF file, through xylib's check and
// reader; what is read must survive an N42 export and read back.
#include "ReadResultChecks.h"
#include "readers/CnfReader.h"
#include "readers/N42Reader.h"
#include "readers/N42Writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsCnf(bytes, "");
    const ReadResult r = ReadCnf(bytes);
    CheckReadResult(r);
    if (r.measurement && !ReadN42(N42Document(*r.measurement)).measurement)
        std::abort();
    return 0;
}
