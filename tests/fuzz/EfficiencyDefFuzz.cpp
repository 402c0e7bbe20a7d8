// libFuzzer entry point: any bytes as the efficiency file. A damaged file
// gives an empty table; a table that was read holds positive finite
// efficiencies and uncertainties of at least 0, and once written reads back
// the same, how each efficiency was made included.
#include "FuzzWorkFolder.h"
#include "spectrum/EfficiencyDefFile.h"

#include <cmath>
#include <cstdlib>

namespace {

bool Same(const EfficiencyTable& a, const EfficiencyTable& b)
{
    for (int geometry = 0; geometry < kGeometryCount; ++geometry) {
        for (int line = 0; line < kNuclideLineCount; ++line) {
            const Efficiency& x = a.entries[geometry][line];
            const Efficiency& y = b.entries[geometry][line];
            if (x.present != y.present
                || (x.present
                    && (x.value != y.value || x.relativeUncertainty != y.relativeUncertainty
                        || x.origin.has_value() != y.origin.has_value()
                        || (x.origin && !(*x.origin == *y.origin)))))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzWorkFolder folder;
    folder.Put(kEfficiencyDefFileName, data, size);
    EfficiencyTable table;
    const int result = ReadEfficiencyDef(workFolder, table);
    if (result != 0 && result != -1)
        std::abort(); // the file is there: read or damaged, never missing
    if (result == -1) {
        if (!Same(table, EfficiencyTable {}))
            std::abort();
        return 0;
    }
    for (const auto& row : table.entries) {
        for (const Efficiency& entry : row) {
            if (entry.present
                && (!std::isfinite(entry.value) || !(entry.value > 0)
                    || !std::isfinite(entry.relativeUncertainty) || !(entry.relativeUncertainty >= 0)))
                std::abort();
        }
    }
    EfficiencyTable again;
    if (WriteEfficiencyDef(workFolder, table) != 0 || ReadEfficiencyDef(workFolder, again) != 0 || !Same(table, again))
        std::abort();
    return 0;
}
