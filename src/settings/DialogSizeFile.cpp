/*
 * Keeps a dialog's size as two text lines and reads them back strictly: TakeLine cuts one line at
 * a time off the front of the text, so the width must come before the height and nothing may
 * follow them.
 */
#include "settings/DialogSizeFile.h"

#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <charconv>
#include <string_view>

namespace {

constexpr int kLargest = 100000;

// The number after key on the line that starts text; text then starts at
// the next line.
bool TakeLine(std::string_view& text, std::string_view key, int& value)
{
    const std::size_t end = text.find('\n');
    // The closing newline is required, so a file cut short inside "height=480" is not read as a
    // height of 48.
    if (end == std::string_view::npos)
        return false;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.substr(0, key.size()) != key)
        return false;
    const std::string_view digits = line.substr(key.size());
    // Digits only: no blank, and no sign (a minus is below 1).
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character that is no digit, so "640px" yields 640 and
    // is refused only because stop is not at the end.
    return !digits.empty() && error == std::errc() && stop == digits.data() + digits.size() && value >= 1
        && value <= kLargest;
}

} // namespace

std::optional<DialogSize> ReadDialogSize(const std::string& path)
{
    std::string bytes;
    if (ReadWholeSettingsFile(path, bytes) != 0)
        return std::nullopt;
    std::string_view text = bytes;
    DialogSize size;
    if (!TakeLine(text, "width=", size.width) || !TakeLine(text, "height=", size.height) || !text.empty())
        return std::nullopt;
    return size;
}

bool WriteDialogSize(const std::string& path, DialogSize size)
{
    const std::string text
        = "width=" + std::to_string(size.width) + "\nheight=" + std::to_string(size.height) + "\n";
    return ReplaceFileContents(path, text.data(), text.size());
}
