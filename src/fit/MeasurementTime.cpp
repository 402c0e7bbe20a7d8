#include "fit/MeasurementTime.h"

#include "spectrum/MeasurementDate.h"

#include <string_view>

namespace {

bool Digits(std::string_view text, std::size_t position, std::size_t count, int& value)
{
    value = 0;
    if (position + count > text.size())
        return false;
    for (std::size_t i = position; i < position + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Seconds east of UTC of a zone "Z", "+hh:mm", "-hh:mm" or "+hhmm"; false
// for anything else.
bool ZoneOffset(std::string_view zone, long& seconds)
{
    if (zone == "Z") {
        seconds = 0;
        return true;
    }
    int hours = 0, minutes = 0;
    if (zone.size() < 5 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, hours))
        return false;
    const std::size_t minuteAt = zone[3] == ':' ? 4 : 3;
    if (zone.size() != minuteAt + 2 || !Digits(zone, minuteAt, 2, minutes) || hours > 23 || minutes > 59)
        return false;
    seconds = (zone[0] == '-' ? -1L : 1L) * (hours * 3600L + minutes * 60L);
    return true;
}

std::optional<std::time_t> IsoMoment(std::string_view text)
{
    std::tm fields {};
    int year, month, day, hour, minute, second;
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || !Digits(text, 0, 4, year) || !Digits(text, 5, 2, month)
        || !Digits(text, 8, 2, day) || !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute)
        || !Digits(text, 17, 2, second))
        return std::nullopt;
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest[0] == '.') {
        std::size_t digits = 1;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
            ++digits;
        rest.remove_prefix(digits);
    }
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    if (rest.empty()) {
        const std::time_t moment = std::mktime(&fields);
        if (moment == static_cast<std::time_t>(-1) || fields.tm_mday != day)
            return std::nullopt;
        return moment;
    }
    long offset = 0;
    if (!ZoneOffset(rest, offset))
        return std::nullopt;
    const std::time_t utc = timegm(&fields);
    if (utc == static_cast<std::time_t>(-1) || fields.tm_mday != day)
        return std::nullopt;
    return utc - offset;
}

} // namespace

std::time_t LocalMoment(const SamplingDate& date)
{
    std::tm local {};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

std::optional<std::time_t> MeasurementStart(const Measurement& measurement)
{
    if (!measurement.foreground.start.empty())
        return IsoMoment(measurement.foreground.start);
    std::time_t moment = 0;
    if (measurement.ats && ParseMeasurementDate(measurement.ats->date.c_str(), moment))
        return moment;
    return std::nullopt;
}
