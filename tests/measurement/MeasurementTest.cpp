/*
 * Checks how channel numbers become energies, when the details of an .ats measurement count as
 * unfamiliar, and how number fields and encoded text are read. The tests share no state and call
 * the functions directly on small literal inputs. The parsers report success by their return value
 * and hand the number back through a reference, so the tests look at both.
 */
#include "measurement/Measurement.h"

#include <gtest/gtest.h>

TEST(EnergyCalibration, PolynomialTableAndNone)
{
    // The first list holds polynomial coefficients from the constant term up, the second a table
    // of energies. Channel 2 gives 1 + 2 * 2 + 0.5 * 4 + 0.25 * 8 = 9.
    EnergyCalibration cubic { { 1.0, 2.0, 0.5, 0.25 }, {} };
    const std::vector<double> e = cubic.Energies(3);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_DOUBLE_EQ(e[0], 1.0);
    EXPECT_DOUBLE_EQ(e[1], 1.0 + 2.0 + 0.5 + 0.25);
    EXPECT_DOUBLE_EQ(e[2], 1.0 + 4.0 + 2.0 + 2.0);

    EnergyCalibration table { { 9.0, 9.0 }, { 0.5, 1.5, 3.0 } };
    EXPECT_EQ(table.Energies(3), (std::vector<double> { 0.5, 1.5, 3.0 })); // the table wins

    // Coefficients that are all zero count as no calibration; a single non-zero one is enough.
    EXPECT_FALSE((EnergyCalibration { { 0.0, 0.0, 0.0 }, {} }).Present());
    EXPECT_TRUE((EnergyCalibration { { 0.0, 3.0 }, {} }).Present());
    EXPECT_TRUE((EnergyCalibration {}).Energies(4).empty());
}

TEST(Measurement, UnfamiliarAtsVariant)
{
    Measurement m;
    EXPECT_FALSE(IsUnfamiliarAtsVariant(m)); // not an .ats file
    m.ats = AtsDetails {};
    m.ats->eCalibrationHeader = 512;
    EXPECT_FALSE(IsUnfamiliarAtsVariant(m));
    m.ats->eCalibrationHeader = 1024;
    EXPECT_TRUE(IsUnfamiliarAtsVariant(m));
    // The header value goes back to the accepted 512, so that the sum alone must account for the
    // next result.
    m.ats->eCalibrationHeader = 512;
    m.ats->rCalibrationSum = 3;
    EXPECT_TRUE(IsUnfamiliarAtsVariant(m));
}

#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"

TEST(StrictNumber, WholeFieldOrNothing)
{
    struct Case {
        const char* field;
        bool number;
        double value;
    };
    const Case cases[] = {
        { "12", true, 12 }, { " 3926.000000\r", true, 3926 }, { "+1e3", true, 1000 }, { "-0.5", true, -0.5 },
        { "12x4", false, 0 }, { "", false, 0 }, { "  ", false, 0 }, { "nan", false, 0 }, { "inf", false, 0 },
        { "1e999", false, 0 }, { "1,5", false, 0 }, { "++1", false, 0 }, { "0x10", false, 0 },
    };
    for (const Case& c : cases) {
        // No case yields -7, so a failed parse that wrote to its output would show.
        double value = -7;
        EXPECT_EQ(ParseNumber(c.field, value), c.number) << c.field;
        if (c.number)
            EXPECT_DOUBLE_EQ(value, c.value) << c.field;
        else
            EXPECT_EQ(value, -7) << c.field; // untouched on failure
    }
    double count = 0;
    // A count may have a fraction but no minus sign, while an integer takes surrounding blanks but
    // no decimal point and must fit a long long.
    EXPECT_FALSE(ParseCount("-1", count));
    EXPECT_TRUE(ParseCount("2.5", count));
    EXPECT_EQ(count, 2.5);
    long long whole = 0;
    EXPECT_TRUE(ParseInteger(" 1024 ", whole));
    EXPECT_EQ(whole, 1024);
    EXPECT_FALSE(ParseInteger("10.0", whole));
    EXPECT_FALSE(ParseInteger("99999999999999999999", whole));
}

TEST(TextEncoding, ByteOrderMarksAndFallback)
{
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // The literal is split because a hex escape would otherwise take the A as a further digit. The
    // byte order mark outranks the encoding named.
    EXPECT_EQ(DecodeToUtf8(std::string("\xFF\xFE" "A\0=\0", 6), "CP932"), "A=");
    EXPECT_EQ(DecodeToUtf8(std::string("\xFE\xFF\0A\0=", 6), "CP932"), "A=");
    EXPECT_EQ(DecodeToUtf8("\xEF\xBB\xBFok", "CP932"), "ok");
    EXPECT_EQ(DecodeToUtf8("\x8A\x9C", "CP932"), "\xE6\xA0\xA2"); // a kanji in CP932
    EXPECT_EQ(DecodeToUtf8("a\xFF", "UTF-8"), "a\xEF\xBF\xBD");
    EXPECT_TRUE(HasUtf16Mark("\xFF\xFEx"));
    EXPECT_FALSE(HasUtf16Mark("x"));
    EXPECT_EQ(Utf8ToCP932("\xE6\xA0\xA2"), "\x8A\x9C");
}
