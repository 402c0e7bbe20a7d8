// The preference record: line colours and pen styles of the four curves, the
// main window's placement and the state of every display control. Its 84 bytes
// are, byte for byte, the file "Vellumir.pref" in the work folder.
#pragma once

#include "translation/TextLookup.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

struct PrefRecord {
    std::uint32_t color1; // curve 1, slot 1's spectrum; 0x00BBGGRR
    std::uint32_t color2; // curve 2, slot 1's background
    std::uint32_t color3; // curve 3, slot 2's spectrum
    std::uint32_t color4; // curve 4, slot 2's background
    std::int32_t style1; // pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    std::int32_t style2;
    std::int32_t style3;
    std::int32_t style4;
    std::int32_t zoomed; // nonzero: the main window was maximised
    std::int32_t normalLeft; // restored rectangle in screen pixels; -32000: none saved yet
    std::int32_t normalTop;
    std::int32_t normalRight;
    std::int32_t normalBottom;
    std::int8_t shiftOn1; // check boxes hold 0 or 1
    std::int8_t shiftOn2;
    std::int8_t unused54[2];
    std::int32_t shift1; // channel shift, -10 to 10
    std::int32_t shift2;
    std::int8_t show1;
    std::int8_t show2;
    std::int8_t unused66[2];
    std::int32_t spectrumKind; // 0 measured, 1 background, 2 measured minus background
    std::int8_t alwaysBg;
    std::int8_t normalizeScale;
    std::int8_t unused74[2];
    std::int32_t filterKind; // 0 off, 1 five-channel, 2 seven-channel moving average
    std::int8_t markers;
    std::int8_t yUnit; // 0 count, 1 cps
    std::int8_t gw;
    std::int8_t unused83;
};

// The file is the record's memory image, so the layout must be exactly this.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the preference file is little-endian");
static_assert(std::has_unique_object_representations_v<PrefRecord>, "no hidden padding");
static_assert(sizeof(PrefRecord) == 84);
static_assert(offsetof(PrefRecord, color1) == 0);
static_assert(offsetof(PrefRecord, color2) == 4);
static_assert(offsetof(PrefRecord, color3) == 8);
static_assert(offsetof(PrefRecord, color4) == 12);
static_assert(offsetof(PrefRecord, style1) == 16);
static_assert(offsetof(PrefRecord, style2) == 20);
static_assert(offsetof(PrefRecord, style3) == 24);
static_assert(offsetof(PrefRecord, style4) == 28);
static_assert(offsetof(PrefRecord, zoomed) == 32);
static_assert(offsetof(PrefRecord, normalLeft) == 36);
static_assert(offsetof(PrefRecord, normalTop) == 40);
static_assert(offsetof(PrefRecord, normalRight) == 44);
static_assert(offsetof(PrefRecord, normalBottom) == 48);
static_assert(offsetof(PrefRecord, shiftOn1) == 52);
static_assert(offsetof(PrefRecord, shiftOn2) == 53);
static_assert(offsetof(PrefRecord, unused54) == 54);
static_assert(offsetof(PrefRecord, shift1) == 56);
static_assert(offsetof(PrefRecord, shift2) == 60);
static_assert(offsetof(PrefRecord, show1) == 64);
static_assert(offsetof(PrefRecord, show2) == 65);
static_assert(offsetof(PrefRecord, unused66) == 66);
static_assert(offsetof(PrefRecord, spectrumKind) == 68);
static_assert(offsetof(PrefRecord, alwaysBg) == 72);
static_assert(offsetof(PrefRecord, normalizeScale) == 73);
static_assert(offsetof(PrefRecord, unused74) == 74);
static_assert(offsetof(PrefRecord, filterKind) == 76);
static_assert(offsetof(PrefRecord, markers) == 80);
static_assert(offsetof(PrefRecord, yUnit) == 81);
static_assert(offsetof(PrefRecord, gw) == 82);
static_assert(offsetof(PrefRecord, unused83) == 83);

// The largest channel shift either way that the shift controls allow.
inline constexpr int kMaxShift = 10;

// Shown by the caller when WritePrefFile fails.
inline constexpr char kPrefWriteFailedMessage[]
    = QT_TRANSLATE_NOOP("PrefRecord", "初期設定ファイルの更新に失敗しました。");

// The one record of the process.
extern PrefRecord prefRecord;

// All 84 bytes zero, then every field's default.
void SetPrefDefaults();

// Reads up to 84 bytes of the file in workFolder (ending with a separator;
// empty: there is none) over the record from its first byte; a shorter
// file replaces only the leading bytes. A missing or unreadable file, or no
// work folder, leaves the record as it is. Called once at start-up, it first
// clears away the temporary files of a save that was killed.
void ReadPrefFile(const std::string& workFolder);

// Holds a record read from disk to what the controls can produce: a pen style
// outside 0..4 and a check box other than 0 or 1 become their default, a
// radio index outside 0..2 and a unit outside 0..1 become 0, a shift is
// clamped to -10..10.
void BringPrefsIntoRange(PrefRecord& record);

// Replaces the file with the record's 84 bytes, through a temporary file
// renamed over it, so that it is never left half written; where no temporary
// can be made, in place. A link is followed to its target, which is saved.
// 0 on success (also when there is no work folder, which saves nothing), -1
// when this process may not write the file, when the file has no write bit
// at all (a read-only file even for root) or anything fails; the old file is
// then left as it was, unless the write in place itself failed.
int WritePrefFile(const std::string& workFolder);
