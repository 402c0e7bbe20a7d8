#include "spectrum/MeasurementDate.h"

#include <cstring>
#include <regex>

namespace {

// The digits of text[first .. first + count - 1] as a number; false when one
// of them is not a digit.
bool Digits(const char* text, int first, int count, int& value)
{
    value = 0;
    for (int i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool OnlyBlanksFrom(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (*text != ' ' && *text != '\t')
            return false;
    }
    return true;
}

} // namespace

bool ParseMeasurementDate(const char* text, std::time_t& when)
{
    constexpr char kPattern[] = "dddd/dd/dd dd:dd:dd";
    constexpr int kLength = sizeof kPattern - 1;
    // The length test comes first, because the fixed positions read below rely on at least 19
    // characters.
    if (std::strlen(text) < kLength || !OnlyBlanksFrom(text + kLength))
        return false;
    for (int i = 0; i < kLength; ++i) {
        if (kPattern[i] != 'd' && text[i] != kPattern[i])
            return false;
    }
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)
        || !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return false;
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;

    std::tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value leaves it to mktime to find out whether summer time applies.
    fields.tm_isdst = -1;
    const std::time_t moment = std::mktime(&fields);
    // mktime carries 2012/02/30 over into March; such a date is no date.
    if (moment == static_cast<std::time_t>(-1) || fields.tm_mday != day || fields.tm_mon != month - 1)
        return false;
    when = moment;
    return true;
}

bool ParseStartTime(const std::string& start, std::time_t& when)
{
    static const std::regex kIso(
        R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(Z|([+-])(\d{2}):(\d{2}))?)");
    // The fraction of a second goes before the match: the whole seconds are
    // what counts, and the regex, which recurses once per character it
    // repeats over, would run out of stack on a file's endless fraction.
    constexpr std::size_t kFraction = 19; // after "YYYY-MM-DDThh:mm:ss"
    std::string text = start;
    if (text.size() > kFraction && text[kFraction] == '.') {
        std::size_t end = kFraction + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end == kFraction + 1)
            return false;
        text.erase(kFraction, end - kFraction);
    }
    std::smatch m;
    if (!std::regex_match(text, m, kIso))
        return false;
    const auto number = [&m](int i) { return std::stoi(m[i].str()); };
    std::tm fields {};
    fields.tm_year = number(1) - 1900;
    fields.tm_mon = number(2) - 1;
    fields.tm_mday = number(3);
    fields.tm_hour = number(4);
    fields.tm_min = number(5);
    fields.tm_sec = number(6);
    fields.tm_isdst = -1;
    const int day = fields.tm_mday, month = fields.tm_mon;
    if (month < 0 || month > 11 || day < 1 || fields.tm_hour > 23 || fields.tm_min > 59 || fields.tm_sec > 59)
        return false;
    const bool zoned = m[7].matched;
    const std::time_t moment = zoned ? timegm(&fields) : std::mktime(&fields);
    // 2012-02-30 would be carried over into March; such a date is no date.
    if (moment == static_cast<std::time_t>(-1) || fields.tm_mday != day || fields.tm_mon != month)
        return false;
    long offset = 0;
    if (m[8].matched)
        offset = (m[8].str() == "-" ? -1 : 1) * (number(9) * 3600L + number(10) * 60L);
    when = moment - offset;
    return true;
}

// Negative when until lies before since.
double ElapsedSeconds(std::time_t since, std::time_t until) { return std::difftime(until, since); }
