// Lines and fields of a decoded text measurement file, shared by the SPE,
// TKA and two-column text readers.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Most channels a spectrum may have.
inline constexpr std::size_t kMaxChannels = 65536;

// The lines of text without their endings (LF or CRLF); lines[i] is line
// number i + 1.
std::vector<std::string_view> SplitLines(std::string_view text);

// true for a line of nothing but blanks.
bool IsBlankLine(std::string_view line);

// One blank-separated field and the 1-based line it stands on.
struct LineField {
    std::string_view text;
    int line;
};

// Appends the blank-separated fields of lines[begin, end) to fields. Blank
// lines before the first and after the last field are allowed; a blank line
// between fields is an empty field, and its line number is returned. 0 when
// all is well.
int CollectFields(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end,
    std::vector<LineField>& fields);

// Where a text file is damaged: a CP932 reason and the 1-based line (0 when
// the fault has no line); no reason when all is well.
struct TextFault {
    const char* reason = nullptr;
    int line = 0;

    explicit operator bool() const { return reason != nullptr; }
};

// Reads a count into value; returns why the field is not one (a CP932
// reason), or nullptr.
const char* CountFault(std::string_view field, double& value);

// Case-insensitive comparison of ASCII text.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
