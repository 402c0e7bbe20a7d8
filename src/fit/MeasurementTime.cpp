/*
 * Converts between local calendar fields and time_t, and finds a measurement's start from its
 * foreground or its .ats date.
 */
#include "fit/MeasurementTime.h"

#include "spectrum/MeasurementDate.h"

std::time_t LocalMoment(const SamplingDate& date)
{
    std::tm local {};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    // A negative value makes mktime work out itself whether summer time applies on that date.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

SamplingDate LocalSamplingDate(std::time_t moment)
{
    std::tm local {};
    localtime_r(&moment, &local);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min };
}

std::optional<std::time_t> MeasurementStart(const Measurement& measurement)
{
    std::time_t moment = 0;
    if (!measurement.foreground.start.empty()) {
        // A start that is present but unreadable gives none; DATE is tried only when the start is
        // empty.
        if (ParseStartTime(measurement.foreground.start, moment))
            return moment;
        return std::nullopt;
    }
    if (measurement.ats && ParseMeasurementDate(measurement.ats->date.c_str(), moment))
        return moment;
    return std::nullopt;
}
