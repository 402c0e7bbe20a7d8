// libFuzzer entry point: any bytes as the filter file. A read that succeeds
// holds twelve weights of 0 to 128.
#include "FuzzWorkFolder.h"
#include "spectrum/Smoothing.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzWorkFolder folder;
    folder.Put("ATSFilterDef.txt", data, size);
    int values[kFilterDefValueCount];
    const int result = ReadFilterDef(workFolder, values);
    if (result != 0 && result != -1)
        std::abort(); // the file is there: read or wrong, never missing
    for (int i = 0; result == 0 && i < kFilterDefValueCount; ++i) {
        if (values[i] < 0 || values[i] > 128)
            std::abort();
    }
    return 0;
}
