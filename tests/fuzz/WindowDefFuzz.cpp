// libFuzzer entry point: any bytes as the window file. A damaged file gives
// the defaults; windows that were read are finite and ordered, and once
// written read back exactly.
#include "FuzzWorkFolder.h"
#include "spectrum/WindowDefFile.h"

#include <cmath>
#include <cstdlib>

namespace {

bool Same(const EnergyWindow (&a)[kNuclideLineCount], const EnergyWindow (&b)[kNuclideLineCount])
{
    for (int i = 0; i < kNuclideLineCount; ++i) {
        if (a[i].low != b[i].low || a[i].high != b[i].high)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzWorkFolder folder;
    folder.Put(kWindowDefFileName, data, size);
    EnergyWindow windows[kNuclideLineCount];
    const int result = ReadWindowDef(workFolder, windows);
    if (result == -1) {
        EnergyWindow defaults[kNuclideLineCount];
        SetDefaultWindows(defaults);
        if (!Same(windows, defaults))
            std::abort();
        return 0;
    }
    if (result != 0)
        std::abort(); // the file is there: read or damaged, never missing
    for (const EnergyWindow& window : windows) {
        if (!std::isfinite(window.low) || !std::isfinite(window.high) || window.low > window.high)
            std::abort();
    }
    EnergyWindow again[kNuclideLineCount];
    if (WriteWindowDef(workFolder, windows) != 0 || ReadWindowDef(workFolder, again) != 0 || !Same(windows, again))
        std::abort();
    return 0;
}
