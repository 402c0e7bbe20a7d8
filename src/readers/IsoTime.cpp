/*
 * Checks durations and start times character by character and refuses text outside the accepted
 * forms. A duration is added up into seconds, while a start time stays text: it is only brought
 * into one spelling and is not converted between zones. Both parsers write to their output
 * parameter only on success, so a caller's old value survives a refusal.
 */
#include "readers/IsoTime.h"

#include "measurement/StrictNumber.h"
#include <charconv>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly count digits at text[at], within [low, high].
bool Field(std::string_view text, std::size_t at, std::size_t count, int low, int high)
{
    // This bound must be tested before the loop, which reads text[i] without a check of its own.
    if (at + count > text.size())
        return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

// "[+-]hh:mm", "[+-]hhmm" or "Z" and nothing after it; written as
// "[+-]hh:mm" or "Z".
bool Zone(std::string_view zone, std::string& written)
{
    // The empty, "Z" and colon forms are already right as copied; only the short form is changed
    // below.
    written = std::string(zone);
    // A missing zone is accepted and stays missing; no zone is assumed for it.
    if (zone.empty() || zone == "Z")
        return true;
    if (zone[0] != '+' && zone[0] != '-')
        return false;
    if (zone.size() == 6 && zone[3] == ':')
        return Field(zone, 1, 2, 0, 14) && Field(zone, 4, 2, 0, 59);
    if (zone.size() != 5 || !Field(zone, 1, 2, 0, 14) || !Field(zone, 3, 2, 0, 59))
        return false;
    // Index 3 lies just behind the sign and the two hour digits: "+0900" becomes "+09:00".
    written.insert(3, ":");
    return true;
}

} // namespace

bool ParseDuration(std::string_view text, double& seconds)
{
    text = TrimBlanks(text);
    if (text.empty() || text[0] != 'P') {
        double plain = 0;
        if (!ParseNumber(text, plain) || plain < 0)
            return false;
        seconds = plain;
        return true;
    }
    double total = 0;
    // The letter M means months before the "T" and minutes after it. "P1DT2H30M" gives 86400 +
    // 7200 + 1800 = 95400.
    bool inTime = false;
    // Refuses "P" and "PT", which hold no part at all. A zero part counts, so "P0M" is a duration
    // of 0 seconds.
    bool anyPart = false;
    std::size_t position = 1;
    while (position < text.size()) {
        if (text[position] == 'T') {
            if (inTime)
                return false;
            inTime = true;
            ++position;
            continue;
        }
        std::size_t end = position;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.'))
            ++end;
        // Refuses a unit without digits and digits without a unit. A minus sign is no digit, so a
        // negative part ends here too.
        if (end == position || end == text.size())
            return false;
        double value = 0;
        if (!ParseNumber(text.substr(position, end - position), value))
            return false;
        const char unit = text[end];
        if (!inTime && (unit == 'Y' || unit == 'M')) {
            if (value != 0)
                return false;
        } else if (!inTime && unit == 'D') {
            total += value * 86400;
        } else if (inTime && unit == 'H') {
            total += value * 3600;
        } else if (inTime && unit == 'M') {
            total += value * 60;
        } else if (inTime && unit == 'S') {
            total += value;
        } else {
            return false;
        }
        anyPart = true;
        position = end + 1;
    }
    if (!anyPart)
        return false;
    seconds = total;
    return true;
}

bool ParseStartTime(std::string_view text, std::string& iso)
{
    text = TrimBlanks(text);
    // YYYY-MM-DDThh:mm:ss: 19 characters with fixed separators.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ')
        || text[13] != ':' || text[16] != ':')
        return false;
    if (!Field(text, 0, 4, 1, 9999) || !Field(text, 5, 2, 1, 12) || !Field(text, 8, 2, 1, 31)
        || !Field(text, 11, 2, 0, 23) || !Field(text, 14, 2, 0, 59) || !Field(text, 17, 2, 0, 59))
        return false;
    std::size_t position = 19;
    if (position < text.size() && text[position] == '.') {
        // The position steps over the dot before it is saved, so the two are equal below exactly
        // when no digit follows the dot.
        const std::size_t digits = ++position;
        while (position < text.size() && IsDigit(text[position]))
            ++position;
        if (position == digits)
            return false;
    }
    std::string zone;
    if (!Zone(text.substr(position), zone))
        return false;
    // A time ending in "08:15:00.5+0900" comes out ending in "08:15:00.5+09:00". Index 10 exists
    // because at least 19 characters were required above.
    iso = std::string(text.substr(0, position)) + zone;
    iso[10] = 'T';
    return true;
}

std::string DurationText(double seconds)
{
    // Fixed notation: a duration has no exponent.
    char digits[400];
    // The largest double has 309 digits in fixed notation, so the buffer has room to spare.
    // to_chars writes no terminating zero, hence the string is built up to result.ptr.
    const auto result = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed);
    return "PT" + std::string(digits, result.ptr) + "S";
}
