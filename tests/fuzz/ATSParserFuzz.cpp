// libFuzzer entry point: any byte string, handed to the parser as a stream.
#include "ats/ATSInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fmemopen refuses an empty buffer; a missing stream is a case of its own.
    FILE* stream = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r") : nullptr;
    ATSInfo info;
    GetATSInfo(stream, &info);
    if (stream != nullptr)
        std::fclose(stream);
    return 0;
}
