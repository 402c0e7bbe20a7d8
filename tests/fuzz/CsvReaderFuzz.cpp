// libFuzzer entry point: any bytes through the Csv recogniser and reader.
#include "ReadResultChecks.h"
#include "readers/CsvReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IsCsv(bytes, "measurement.csv");
    CheckReadResult(ReadCsv(bytes));
    return 0;
}
