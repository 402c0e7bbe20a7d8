/*
 * Holds the one preference record, its defaults and the repair of stored values that are out of
 * range. DefaultPrefs feeds both SetPrefDefaults and BringPrefsIntoRange, and two tables drive the
 * repair, one for 32-bit and one for 8-bit fields. The defaults have to be in place before a file
 * is read over the record, as a short file leaves the remaining bytes alone; the repair belongs
 * after the read. Colours, zoomed and the window rectangle are in neither table and pass
 * unchanged.
 */
#include "settings/PrefRecord.h"

#include <algorithm>

PrefRecord prefRecord;

namespace {

constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::int32_t kSolid = 0;
constexpr std::int32_t kDot = 2;

PrefRecord DefaultPrefs()
{
    PrefRecord record {}; // every byte zero: the record has no hidden padding
    record.color1 = kBlack;
    record.color2 = kBlack;
    record.color3 = kRed;
    record.color4 = kRed;
    record.style1 = kSolid;
    record.style2 = kDot;
    record.style3 = kSolid;
    record.style4 = kDot;
    record.zoomed = 0;
    record.normalLeft = -32000;
    record.normalTop = -32000;
    record.normalRight = -32000;
    record.normalBottom = -32000;
    record.shiftOn1 = 0;
    record.shiftOn2 = 0;
    record.shift1 = 0;
    record.shift2 = 0;
    record.show1 = 1;
    record.show2 = 1;
    record.spectrumKind = 0;
    record.alwaysBg = 0;
    record.normalizeScale = 0;
    record.filterKind = 0;
    record.markers = 0;
    record.yUnit = 0;
    record.gw = 0;
    return record;
}

// What a field's control can produce, and what becomes of a value outside it:
// clamped, or replaced by the field's default.
template <typename Field> struct FieldRange {
    Field PrefRecord::*field;
    int lowest;
    int highest;
    bool clamp;
};

constexpr FieldRange<std::int32_t> kWordRanges[] = {
    { &PrefRecord::style1, 0, 4, false },
    { &PrefRecord::style2, 0, 4, false },
    { &PrefRecord::style3, 0, 4, false },
    { &PrefRecord::style4, 0, 4, false },
    { &PrefRecord::shift1, -kMaxShift, kMaxShift, true },
    { &PrefRecord::shift2, -kMaxShift, kMaxShift, true },
    { &PrefRecord::spectrumKind, 0, 2, false },
    { &PrefRecord::filterKind, 0, 2, false },
};

// These fields are signed, so a stored byte 0xFF reads as -1 and is out of range; show1 and show2
// then go back to 1, the others to 0.
constexpr FieldRange<std::int8_t> kByteRanges[] = {
    { &PrefRecord::shiftOn1, 0, 1, false },
    { &PrefRecord::shiftOn2, 0, 1, false },
    { &PrefRecord::show1, 0, 1, false },
    { &PrefRecord::show2, 0, 1, false },
    { &PrefRecord::alwaysBg, 0, 1, false },
    { &PrefRecord::normalizeScale, 0, 1, false },
    { &PrefRecord::markers, 0, 1, false },
    { &PrefRecord::yUnit, 0, 1, false },
    { &PrefRecord::gw, 0, 1, false },
};

template <typename Field>
void BringIntoRange(PrefRecord& record, const PrefRecord& defaults, const FieldRange<Field>& range)
{
    Field& value = record.*range.field;
    if (value >= range.lowest && value <= range.highest)
        return;
    // A shift1 of 25 becomes 10, while a style2 of 7 becomes its default, kDot. Clamping is done
    // in int for both field widths; the cast back loses nothing as long as the table's limits fit
    // the field.
    value = range.clamp ? static_cast<Field>(std::clamp<int>(value, range.lowest, range.highest))
                        : defaults.*range.field;
}

} // namespace

void SetPrefDefaults() { prefRecord = DefaultPrefs(); }

void BringPrefsIntoRange(PrefRecord& record)
{
    const PrefRecord defaults = DefaultPrefs();
    for (const auto& range : kWordRanges)
        BringIntoRange(record, defaults, range);
    for (const auto& range : kByteRanges)
        BringIntoRange(record, defaults, range);
}
