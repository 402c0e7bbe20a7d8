/*
 * Checks the default settings and the repair of out-of-range values, partly byte by byte, so that
 * the layout of the record is tested along with its contents. The first test reads the fields of
 * the global prefRecord by name; the parameterized one reaches them by offset and width. Each
 * range case takes two copies of the defaults, puts the stored value into one and the expected
 * value into the other, and repairs only the first. Both tests call SetPrefDefaults before they
 * read prefRecord, so their order does not matter.
 */
#include "settings/PrefRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ostream>

namespace {

TEST(PrefDefaultsTest, SetEveryFieldAndClearTheUnusedBytes)
{
    // The non-zero fill makes a byte that SetPrefDefaults leaves alone show up as 0xAB; over
    // zeroed memory a forgotten field or gap would pass unnoticed.
    std::memset(&prefRecord, 0xAB, sizeof prefRecord);
    SetPrefDefaults();

    const PrefRecord& r = prefRecord;
    EXPECT_EQ(0x00000000u, r.color1);
    EXPECT_EQ(0x00000000u, r.color2);
    EXPECT_EQ(0x000000FFu, r.color3);
    EXPECT_EQ(0x000000FFu, r.color4);
    EXPECT_EQ(0, r.style1);
    EXPECT_EQ(2, r.style2);
    EXPECT_EQ(0, r.style3);
    EXPECT_EQ(2, r.style4);
    EXPECT_EQ(0, r.zoomed);
    EXPECT_EQ(-32000, r.normalLeft);
    EXPECT_EQ(-32000, r.normalTop);
    EXPECT_EQ(-32000, r.normalRight);
    EXPECT_EQ(-32000, r.normalBottom);
    EXPECT_EQ(0, r.shiftOn1);
    EXPECT_EQ(0, r.shiftOn2);
    EXPECT_EQ(0, r.shift1);
    EXPECT_EQ(0, r.shift2);
    EXPECT_EQ(1, r.show1);
    EXPECT_EQ(1, r.show2);
    EXPECT_EQ(0, r.spectrumKind);
    EXPECT_EQ(0, r.alwaysBg);
    EXPECT_EQ(0, r.normalizeScale);
    EXPECT_EQ(0, r.filterKind);
    EXPECT_EQ(0, r.markers);
    EXPECT_EQ(0, r.yUnit);
    EXPECT_EQ(0, r.gw);

    const auto* bytes = reinterpret_cast<const unsigned char*>(&prefRecord);
    // These are the gaps between the fields: 54 and 55, for example, lie between shiftOn2 at 53
    // and the four-byte shift1 at 56. No field name reaches them, hence the access by byte.
    for (int offset : { 54, 55, 66, 67, 74, 75, 83 })
        EXPECT_EQ(0, bytes[offset]) << "unused byte at " << offset;
}

// One field of the file, by its offset and width, holding a stored value and
// the value expected once the record has been brought into range.
struct RangeCase {
    const char* field;
    int offset;
    int size;
    // Held as an int even for one-byte fields, where just the low byte reaches the record: -1 is
    // stored as 0xFF.
    int stored;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c)
{
    return out << c.field << " " << c.stored << " -> " << c.expected;
}

// Writes the low bytes of value, little-endian, as the file would hold them.
void Put(PrefRecord& record, int offset, int size, int value)
{
    // Copying from the start of value yields its low bytes only on a little-endian host. With size
    // 1, -128 becomes the single byte 0x80.
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, static_cast<size_t>(size));
}

class BringPrefsIntoRangeTest : public ::testing::TestWithParam<RangeCase> { };

TEST_P(BringPrefsIntoRangeTest, ChangesOnlyTheFieldOutOfRange)
{
    const RangeCase& c = GetParam();
    SetPrefDefaults();
    PrefRecord record = prefRecord;
    Put(record, c.offset, c.size, c.stored);
    PrefRecord expected = prefRecord;
    Put(expected, c.offset, c.size, c.expected);

    BringPrefsIntoRange(record);

    // Comparing the whole record also catches a repair that touches a neighbouring field or an
    // unused byte.
    EXPECT_EQ(0, std::memcmp(&expected, &record, sizeof record));
}

// Values on a limit are paired with values just past it: style4 keeps 4 but turns 5 into its
// default 2, and shift1 keeps -10 and brings 11 down to 10. All ones reads as -1, which is a valid
// shift and therefore stays, while a style or check box falls back to its default.
INSTANTIATE_TEST_SUITE_P(Fields, BringPrefsIntoRangeTest,
    ::testing::Values(
        // pen styles: the curve's own default (spectra solid, backgrounds dotted)
        RangeCase { "style1", 16, 4, 5, 0 }, RangeCase { "style2", 20, 4, -1, 2 },
        RangeCase { "style3", 24, 4, 1000, 0 }, RangeCase { "style4", 28, 4, 5, 2 },
        RangeCase { "style4", 28, 4, 4, 4 }, RangeCase { "style2", 20, 4, 0, 0 },
        // shifts: clamped
        RangeCase { "shift1", 56, 4, 11, 10 }, RangeCase { "shift2", 60, 4, -11, -10 },
        RangeCase { "shift1", 56, 4, INT_MAX, 10 }, RangeCase { "shift2", 60, 4, INT_MIN, -10 },
        RangeCase { "shift1", 56, 4, -10, -10 }, RangeCase { "shift2", 60, 4, 10, 10 },
        // radio groups and the unit box: the first entry
        RangeCase { "spectrumKind", 68, 4, 3, 0 }, RangeCase { "spectrumKind", 68, 4, -1, 0 },
        RangeCase { "spectrumKind", 68, 4, 2, 2 }, RangeCase { "filterKind", 76, 4, 3, 0 },
        RangeCase { "filterKind", 76, 4, INT_MIN, 0 }, RangeCase { "filterKind", 76, 4, 2, 2 },
        RangeCase { "yUnit", 81, 1, 2, 0 }, RangeCase { "yUnit", 81, 1, -1, 0 },
        RangeCase { "yUnit", 81, 1, 1, 1 },
        // check boxes: their default
        RangeCase { "shiftOn1", 52, 1, 2, 0 }, RangeCase { "shiftOn2", 53, 1, -1, 0 },
        RangeCase { "show1", 64, 1, -1, 1 }, RangeCase { "show2", 65, 1, 2, 1 },
        RangeCase { "show1", 64, 1, 0, 0 }, RangeCase { "alwaysBg", 72, 1, 127, 0 },
        RangeCase { "normalizeScale", 73, 1, -128, 0 }, RangeCase { "markers", 80, 1, 2, 0 },
        RangeCase { "gw", 82, 1, -1, 0 }, RangeCase { "gw", 82, 1, 1, 1 },
        // a field of all ones, as a damaged file brings it
        RangeCase { "style1", 16, 4, -1, 0 }, RangeCase { "style3", 24, 4, -1, 0 },
        RangeCase { "style4", 28, 4, -1, 2 }, RangeCase { "shift1", 56, 4, -1, -1 },
        RangeCase { "shiftOn1", 52, 1, -1, 0 }, RangeCase { "show2", 65, 1, -1, 1 },
        RangeCase { "alwaysBg", 72, 1, -1, 0 }, RangeCase { "normalizeScale", 73, 1, -1, 0 },
        RangeCase { "filterKind", 76, 4, -1, 0 }, RangeCase { "markers", 80, 1, -1, 0 },
        // fields without a control's range are left alone
        RangeCase { "zoomed", 32, 4, -7, -7 }, RangeCase { "normalLeft", 36, 4, 123456, 123456 },
        RangeCase { "color1", 0, 4, -1, -1 }, RangeCase { "normalLeft", 36, 4, -1, -1 },
        RangeCase { "unused83", 83, 1, -1, -1 }));

} // namespace
