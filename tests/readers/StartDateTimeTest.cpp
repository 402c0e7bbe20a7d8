/*
 * Runs a table of date texts through DateTimeToIso and checks both the return value and the text
 * handed back. Month/day/year with slashes, with or without AM or PM, and year-month-day with
 * dashes both come out in the one ISO 8601 form.
 */
#include "readers/StartDateTime.h"

#include <gtest/gtest.h>

TEST(StartDateTime, FormsDevicesWrite)
{
    struct Case {
        const char* text;
        const char* iso; // nullptr: refused
    };
    // The 12-hour rows pin the odd hours: 12 AM becomes 00 and 12 PM stays 12, while 0 and 13 are
    // refused beside AM or PM.
    const Case cases[] = {
        { "08/23/2019 14:03:01", "2019-08-23T14:03:01" },
        { "01/12/2014 3:12:28 PM", "2014-01-12T15:12:28" },
        { "1/2/2014  3:12:28 am ", "2014-01-02T03:12:28" },
        { "12/31/2020 12:00:00 AM", "2020-12-31T00:00:00" },
        { "06/01/2020 12:30:00 PM", "2020-06-01T12:30:00" },
        { "2019-08-23 14:03:01", "2019-08-23T14:03:01" },
        { "2019-08-23T14:03:01.250", "2019-08-23T14:03:01.250" },
        { "02/29/2020 00:00:00", "2020-02-29T00:00:00" },
        { "02/29/2019 00:00:00", nullptr },
        { "13/01/2019 10:00:00", nullptr },
        { "01/12/2014 13:12:28 PM", nullptr },
        { "01/12/2014 0:12:28 AM", nullptr },
        { "08/23/2019 24:00:00", nullptr },
        { "08/23/2019 14:3:01", nullptr },
        { "08/23/2019 14:03:60", nullptr },
        { "08/23/19 14:03:01", nullptr },
        { "08/23/2019", nullptr },
        { "08/23/2019 14:03:01 XM", nullptr },
        { "2019-08-23T14:03:01.", nullptr },
        { "", nullptr },
    };
    for (const Case& c : cases) {
        // The seed shows that an accepted text really overwrites iso; after a refusal only the
        // return value is checked.
        std::string iso = "untouched";
        EXPECT_EQ(DateTimeToIso(c.text, iso), c.iso != nullptr) << c.text;
        if (c.iso != nullptr) {
            EXPECT_EQ(iso, c.iso) << c.text;
        }
    }
}
