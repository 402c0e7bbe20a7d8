// Numbers of measurement files read strictly: the whole field must be the
// number (blanks around it aside), in C notation whatever the locale, and
// finite. "12x4", an empty field or "nan" is no number.
#pragma once

#include <string_view>

bool ParseNumber(std::string_view field, double& value);

// A count: a number that is not negative ("3926.000000" and fractions are
// counts).
bool ParseCount(std::string_view field, double& value);

// A whole number within the range of long long, without a fraction.
bool ParseInteger(std::string_view field, long long& value);

// field without the blanks (space, tab, CR, LF) at either end.
std::string_view TrimBlanks(std::string_view field);
