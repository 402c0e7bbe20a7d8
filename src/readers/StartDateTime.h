// Start dates and times as measurement text files write them, turned into
// ISO 8601.
#pragma once

#include <string>
#include <string_view>

// Reads "MM/DD/YYYY hh:mm:ss", the same on a 12-hour clock with AM or PM
// ("01/12/2014 3:12:28 PM"), or "YYYY-MM-DD hh:mm:ss" (also with 'T'); the
// seconds may carry a fraction. Gives "YYYY-MM-DDThh:mm:ss[.fff]" in iso, or
// false when the text is no such valid date and time.
bool DateTimeToIso(std::string_view text, std::string& iso);
