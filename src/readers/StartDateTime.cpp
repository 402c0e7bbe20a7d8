/*
 * Turns a written start date and time into ISO 8601 by cutting the text into views and checking
 * each piece. DateTimeToIso separates the date, the time and an optional AM or PM mark; helpers
 * then turn the digits into ints, and the calendar check runs on the date once it has been read.
 * The result is written only after all checks have passed, so a refused text leaves iso as it was.
 */
#include "readers/StartDateTime.h"

#include "measurement/StrictNumber.h"
#include "readers/TextFields.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of minDigits to maxDigits decimal digits and nothing else.
bool ReadDigits(std::string_view text, std::size_t minDigits, std::size_t maxDigits, int& value)
{
    // The upper limit also keeps value from overflowing, as callers ask for at most four digits.
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    if (!std::all_of(text.begin(), text.end(), IsDigit))
        return false;
    value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return true;
}

// Splits text at the first separator; false when there is none.
bool SplitAt(std::string_view text, char separator, std::string_view& before, std::string_view& after)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    before = text.substr(0, at);
    // Later separators stay in after, so a surplus part such as the /5 in 1/2/2014/5 ends up in
    // the last field and fails its digit check.
    after = text.substr(at + 1);
    return true;
}

bool ReadDate(std::string_view text, int& year, int& month, int& day)
{
    std::string_view first, rest, second, third;
    // A slash settles the order as month first with no second try: 2014/01/12 fails because its
    // first field has four digits.
    if (SplitAt(text, '/', first, rest)) { // MM/DD/YYYY
        return SplitAt(rest, '/', second, third) && ReadDigits(first, 1, 2, month)
            && ReadDigits(second, 1, 2, day) && ReadDigits(third, 4, 4, year);
    }
    return SplitAt(text, '-', first, rest) && SplitAt(rest, '-', second, third)
        && ReadDigits(first, 4, 4, year) && ReadDigits(second, 1, 2, month) && ReadDigits(third, 1, 2, day);
}

bool ValidDate(int year, int month, int day)
{
    static const int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // The month must be in range before it serves as an index into kDays.
    if (month < 1 || month > 12 || day < 1)
        return false;
    // 2000 is a leap year through the 400 rule and 1900 is not, so 02/29/1900 is refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// hh:mm:ss with an optional fraction of a second, which is kept as written.
bool ReadTime(std::string_view text, int& hour, int& minute, int& second, std::string_view& fraction)
{
    std::string_view h, rest, m, s;
    if (!SplitAt(text, ':', h, rest) || !SplitAt(rest, ':', m, s))
        return false;
    fraction = {};
    const std::size_t dot = s.find('.');
    if (dot != std::string_view::npos) {
        fraction = s.substr(dot + 1);
        s = s.substr(0, dot);
        // A dot with no digits after it is refused.
        if (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), IsDigit))
            return false;
    }
    // The hour is not limited here, because its range depends on whether an AM or PM mark follows;
    // the caller checks it.
    return ReadDigits(h, 1, 2, hour) && ReadDigits(m, 2, 2, minute) && ReadDigits(s, 2, 2, second)
        && minute < 60 && second < 60;
}

} // namespace

bool DateTimeToIso(std::string_view text, std::string& iso)
{
    text = TrimBlanks(text);
    std::size_t split = text.find_first_of(" T");
    if (split == std::string_view::npos)
        return false;
    const std::string_view datePart = text.substr(0, split);
    std::string_view timePart = TrimBlanks(text.substr(split + 1));
    std::string_view meridiem;
    const std::size_t blank = timePart.find(' ');
    if (blank != std::string_view::npos) {
        meridiem = TrimBlanks(timePart.substr(blank + 1));
        timePart = timePart.substr(0, blank);
    }

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string_view fraction;
    if (!ReadDate(datePart, year, month, day) || !ValidDate(year, month, day)
        || !ReadTime(timePart, hour, minute, second, fraction))
        return false;
    if (meridiem.empty()) {
        if (hour > 23)
            return false;
    } else {
        const bool pm = EqualsIgnoringCase(meridiem, "PM");
        if ((!pm && !EqualsIgnoringCase(meridiem, "AM")) || hour < 1 || hour > 12)
            return false;
        // 12 % 12 is 0, so 12 AM becomes 0 and 12 PM becomes 12, while 3 PM becomes 3 + 12 = 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }

    char buffer[80];
    std::snprintf(
        buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    iso = buffer;
    // The fraction is appended as text, so its digits are not rounded and its length does not
    // depend on buffer.
    if (!fraction.empty())
        iso.append(".").append(fraction);
    return true;
}
