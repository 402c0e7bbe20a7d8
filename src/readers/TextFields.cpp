/*
 * Cuts decoded text into lines and blank-separated fields, and tells why a field is not a count.
 * Lines and fields are views into the caller's text, which must outlive them. Each field carries
 * its line number, so a reader can still name the place when a value fails later.
 */
#include "readers/TextFields.h"

#include "measurement/StrictNumber.h"
#include "readers/TextReaderMessages.h"

#include <algorithm>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // A final line feed leaves the text empty and ends the loop, so it adds no extra blank
        // line.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsBlank); }

int CollectFields(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
    std::vector<LineField>& fields)
{
    const std::size_t fieldsBefore = fields.size();
    int blankLine = 0; // the first blank line since the last field
    for (std::size_t i = begin; i < end; ++i) {
        std::string_view line = lines[i];
        const int lineNumber = static_cast<int>(i + 1);
        if (IsBlankLine(line)) {
            // Only remembered here, since the gap is a fault only if another field follows. Fields
            // from an earlier call do not count as coming before it.
            if (blankLine == 0 && fields.size() > fieldsBefore)
                blankLine = lineNumber;
            continue;
        }
        if (blankLine != 0)
            return blankLine;
        while (true) {
            const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
            if (first == line.end())
                break;
            const auto last = std::find_if(first, line.end(), IsBlank);
            fields.push_back({ line.substr(first - line.begin(), last - first), lineNumber });
            line.remove_prefix(last - line.begin());
        }
    }
    return 0;
}

const char* CountFault(std::string_view field, double& value)
{
    if (ParseCount(field, value))
        return nullptr;
    // The order picks the reason: a field that is a number but was refused as a count is reported
    // as negative, and only then are empty and unreadable fields told apart.
    double number = 0;
    if (ParseNumber(field, number))
        return text_reader_message::kNegativeCount;
    if (TrimBlanks(field).empty())
        return text_reader_message::kEmptyField;
    return text_reader_message::kNotANumber;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds A to Z only and ignores the locale, so other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}
