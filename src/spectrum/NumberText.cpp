/*
 * Scans numbers out of a line of text one after another through a shared position, and writes them
 * back.
 */
#include "spectrum/NumberText.h"

#include <charconv>
#include <cmath>

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool NextNumber(std::string_view line, std::size_t& position, double& value)
{
    while (position < line.size() && IsBlank(line[position]))
        ++position;
    const char* first = line.data() + position;
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), value);
    // from_chars also accepts "inf" and "nan", hence the finite check. On failure position has
    // still moved past the blanks.
    if (error != std::errc() || !std::isfinite(value))
        return false;
    position += static_cast<std::size_t>(end - first);
    return true;
}

bool OnlyBlanksFrom(std::string_view line, std::size_t position)
{
    for (; position < line.size(); ++position) {
        if (!IsBlank(line[position]))
            return false;
    }
    return true;
}

std::string ShortestNumber(double value)
{
    // The shortest form of a double takes at most 24 characters. to_chars adds no terminator.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
