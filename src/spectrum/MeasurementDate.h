// Dates in the form the monitor writes its DATE line, "yyyy/mm/dd hh:mm:ss",
// read as local time.
#pragma once

#include <ctime>
#include <string>

// true when text is exactly such a date (trailing blanks aside) naming a
// real day and time; when is then its moment.
bool ParseMeasurementDate(const char* text, std::time_t& when);

// A measurement's start as the readers give it, "YYYY-MM-DDThh:mm:ss" with
// an optional fraction and zone ("Z", "+09:00"): without a zone it is local
// time. false when start is empty or not such a moment.
bool ParseStartTime(const std::string& start, std::time_t& when);

// Seconds from since to until.
double ElapsedSeconds(std::time_t since, std::time_t until);
