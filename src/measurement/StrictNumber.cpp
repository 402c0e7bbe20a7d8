/*
 * Each parser trims the field, converts it with from_chars and accepts it only if the conversion
 * used up all the text. The caller's value is written on success alone, so it keeps its old
 * content after a failure.
 */
#include "measurement/StrictNumber.h"

#include <charconv>
#include <cmath>

std::string_view TrimBlanks(std::string_view field)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = field.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return field.substr(first, field.find_last_not_of(kBlanks) - first + 1);
}

bool ParseNumber(std::string_view field, double& value)
{
    std::string_view text = TrimBlanks(field);
    // from_chars takes no leading plus, so one is removed here; a second one is refused below.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars itself accepts "inf" and "nan", hence the finite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParseCount(std::string_view field, double& value)
{
    double parsed = 0;
    if (!ParseNumber(field, parsed) || parsed < 0)
        return false;
    value = parsed == 0 ? 0.0 : parsed; // -0 reads as 0
    return true;
}

bool ParseInteger(std::string_view field, long long& value)
{
    std::string_view text = TrimBlanks(field);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    long long parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // "3.0" stops at the point and is refused; a number too large for long long sets error.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}
