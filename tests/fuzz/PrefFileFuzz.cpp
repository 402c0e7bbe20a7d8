// libFuzzer entry point: any bytes as the preference file. The record takes
// the file's leading bytes as they are; brought into range, it holds only
// what the controls can produce, and saved, it reads back byte for byte.
#include "FuzzWorkFolder.h"
#include "settings/PrefRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool IsCheckBox(int value) { return value == 0 || value == 1; }

bool InRange(const PrefRecord& r)
{
    for (int style : { r.style1, r.style2, r.style3, r.style4 }) {
        if (style < 0 || style > 4)
            return false;
    }
    for (int box :
        { r.shiftOn1, r.shiftOn2, r.show1, r.show2, r.alwaysBg, r.normalizeScale, r.markers, r.gw }) {
        if (!IsCheckBox(box))
            return false;
    }
    return std::abs(r.shift1) <= kMaxShift && std::abs(r.shift2) <= kMaxShift && r.spectrumKind >= 0
        && r.spectrumKind <= 2 && r.filterKind >= 0 && r.filterKind <= 2 && IsCheckBox(r.yUnit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzWorkFolder folder;
    folder.Put("Vellumir.pref", data, size);
    SetPrefDefaults();
    ReadPrefFile(workFolder);
    if (std::memcmp(&prefRecord, data, std::min(size, sizeof prefRecord)) != 0)
        std::abort();
    BringPrefsIntoRange(prefRecord);
    if (!InRange(prefRecord))
        std::abort();
    const PrefRecord saved = prefRecord;
    SetPrefDefaults();
    if (WritePrefFile(workFolder) != 0)
        std::abort();
    prefRecord = saved;
    if (WritePrefFile(workFolder) != 0)
        std::abort();
    SetPrefDefaults();
    ReadPrefFile(workFolder);
    if (std::memcmp(&prefRecord, &saved, sizeof saved) != 0)
        std::abort();
    return 0;
}
