/*
 * Checks the two readers of measurement times: one for the device's "2012/10/03 09:41:27" form,
 * the other for an ISO start time with a zone. Both give a time_t through a reference and report
 * by their result whether the text was readable.
 */
#include "spectrum/MeasurementDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MeasurementDate, ReadsTheDeviceForm)
{
    std::time_t first = 0, second = 0;
    ASSERT_TRUE(ParseMeasurementDate("2012/10/03 09:41:27", first));
    ASSERT_TRUE(ParseMeasurementDate("2012/10/05 10:42:28  ", second));
    // The text names no zone, so only the difference is checked: 172800 + 3600 + 60 + 1 = 176461
    // s.
    EXPECT_DOUBLE_EQ(2 * 86400 + 3600 + 60 + 1, ElapsedSeconds(first, second));
    ASSERT_TRUE(ParseMeasurementDate("2012/02/29 00:00:00", second)); // a leap day
}

TEST(MeasurementDate, RefusesOtherForms)
{
    for (const char* text : { "", "2012-10-03 09:41:27", "2012/10/03 9:41:27", "2012/10/03 09:41",
             "2012/10/03", "2012/10/03 09:41:27x", "2012/13/03 09:41:27", "2012/00/03 09:41:27",
             "2012/02/30 09:41:27", "2011/02/29 09:41:27", "2012/10/03 24:00:00", "2012/10/03 09:60:00",
             "2012/10/03 09:41:60", " 2012/10/03 09:41:27", "2012/10/03\t09:41:27" }) {
        // A value no text here stands for, which shows that a refused text leaves the caller's
        // time untouched.
        std::time_t when = 7;
        EXPECT_FALSE(ParseMeasurementDate(text, when)) << text;
        EXPECT_EQ(7, when) << text;
    }
}

TEST(MeasurementDate, StartTimeWithAnyFraction)
{
    // 10:15:30 at +09:00 is 01:15:30 UTC. The fraction is dropped, never rounded up, even when it
    // is all nines.
    const std::time_t utc = 1709255730; // 2024-03-01 01:15:30 UTC
    // An endless fraction once took the pattern's recursion beyond the stack.
    for (const std::string& start :
        { std::string("2024-03-01T10:15:30+09:00"), std::string("2024-03-01T10:15:30.25+09:00"),
            "2024-03-01T10:15:30." + std::string(2'000'000, '9') + "+09:00",
            std::string("2024-03-01T01:15:30.5Z") }) {
        std::time_t when = 0;
        ASSERT_TRUE(ParseStartTime(start, when)) << start.substr(0, 40);
        EXPECT_EQ(when, utc) << start.substr(0, 40);
    }
    for (const char* start :
        { "2024-03-01T10:15:30.+09:00", "2024-03-01T10:15:30.5x", "2024-03-01T10:15:30+0900" }) {
        std::time_t when = 7;
        EXPECT_FALSE(ParseStartTime(start, when)) << start;
    }
}

} // namespace
