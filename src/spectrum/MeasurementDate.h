// Dates in the form the monitor writes its DATE line, "yyyy/mm/dd hh:mm:ss",
// read as local time.
#pragma once

#include <ctime>

// true when text is exactly such a date (trailing blanks aside) naming a
// real day and time; when is then its moment.
bool ParseMeasurementDate(const char* text, std::time_t& when);

// Seconds from since to until.
double ElapsedSeconds(std::time_t since, std::time_t until);
