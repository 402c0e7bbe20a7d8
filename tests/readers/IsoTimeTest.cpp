/*
 * Checks the time parsing with tables of texts, valid and refused, and then the way back from
 * seconds to text. Durations come out as seconds, start times as one normalised ISO form.
 */
#include "readers/IsoTime.h"

#include <gtest/gtest.h>

TEST(IsoTime, Durations)
{
    struct Case {
        const char* text;
        bool valid;
        double seconds;
    };
    // P1DT2H is 86400 + 7200 = 93600 s. Years and months pass only as zeros here: P0Y0M0DT0H0M5S
    // is read, P1M is refused.
    const Case cases[] = {
        { "PT123.4S", true, 123.4 },
        { "PT1H30M", true, 5400 },
        { "P1DT2H", true, 93600 },
        { "P0Y0M0DT0H0M5S", true, 5 },
        { " 600 ", true, 600 },
        { "0", true, 0 },
        { "PT0S", true, 0 },
        { "P1M", false, 0 },
        { "PT", false, 0 },
        { "P", false, 0 },
        { "", false, 0 },
        { "-5", false, 0 },
        { "PT-5S", false, 0 },
        { "PT5", false, 0 },
        { "PT1S2", false, 0 },
        { "PT12x4S", false, 0 },
        { "P2H", false, 0 },
        { "PTT1S", false, 0 },
        { "PT1e3S", false, 0 },
    };
    for (const Case& c : cases) {
        // No row expects -1, so a parser that reports success without storing a value fails the
        // check below.
        double seconds = -1;
        EXPECT_EQ(ParseDuration(c.text, seconds), c.valid) << c.text;
        if (c.valid) {
            EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
        }
    }
}

TEST(IsoTime, StartTimes)
{
    struct Case {
        const char* text;
        const char* iso; // nullptr: refused
    };
    // Accepted texts are normalised: a blank between date and time becomes T, and the offset -0500
    // becomes -05:00.
    const Case cases[] = {
        { "2024-03-01T10:15:30", "2024-03-01T10:15:30" },
        { "2024-03-01 10:15:30", "2024-03-01T10:15:30" },
        { "2024-03-01T10:15:30.1234567+03:00", "2024-03-01T10:15:30.1234567+03:00" },
        { "2024-03-01T10:15:30Z", "2024-03-01T10:15:30Z" },
        { "2024-03-01T10:15:30-0500", "2024-03-01T10:15:30-05:00" },
        { "2024-13-01T10:15:30", nullptr },
        { "2024-03-01T24:00:00", nullptr },
        { "2024-03-01T10:15", nullptr },
        { "2024-03-01T10:15:30.", nullptr },
        { "2024-03-01T10:15:30+9", nullptr },
        { "2024-03-01T10:15:30 junk", nullptr },
        { "01/12/2014 3:12:28 PM", nullptr },
        { "", nullptr },
    };
    for (const Case& c : cases) {
        // A refused text must leave the caller's string as it was.
        std::string iso = "unchanged";
        EXPECT_EQ(ParseStartTime(c.text, iso), c.iso != nullptr) << c.text;
        EXPECT_EQ(iso, c.iso != nullptr ? c.iso : "unchanged") << c.text;
    }
}

TEST(IsoTime, DurationTextReadsBack)
{
    // The comparison is exact, so the text has to carry enough digits to restore the same double.
    // ParseDuration refuses an exponent as in PT1e3S, so 1e-7 must be written without one.
    for (double seconds : { 0.0, 600.0, 620.5, 0.1, 1e-7, 123456789.125 }) {
        double back = -1;
        ASSERT_TRUE(ParseDuration(DurationText(seconds), back)) << DurationText(seconds);
        EXPECT_EQ(back, seconds);
    }
    EXPECT_EQ(DurationText(600), "PT600S");
}
