// Times as XML measurement files write them.
#pragma once

#include <string>
#include <string_view>

// A duration in seconds: ISO 8601 ("PT123.4S", "P1DT2H", "PT1H30M") or a
// plain number of seconds ("123.4"). Years and months are refused unless
// zero (their length is not fixed), as are negative and empty durations.
bool ParseDuration(std::string_view text, double& seconds);

// A start time "YYYY-MM-DDThh:mm:ss" with an optional fraction and zone
// ("Z", "+09:00", "+0900"); a space instead of the "T" is taken too. iso is
// the time as ISO 8601 (and XML Schema) writes it: with the "T" and a zone
// with its colon, the rest (the fraction's digits) kept as written.
bool ParseStartTime(std::string_view text, std::string& iso);

// A duration as ISO 8601 seconds, "PT600S", in the shortest form that reads
// back to the same value.
std::string DurationText(double seconds);
