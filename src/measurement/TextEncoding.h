// Text of measurement files in the encodings devices write: a byte-order
// mark decides between UTF-8 and UTF-16 (LE or BE); without one the caller's
// guess holds.
#pragma once

#include <string>
#include <string_view>

// Converts bytes from one iconv encoding to another; what cannot be
// converted becomes fallback, skipping skipUnit input bytes each time.
std::string ConvertText(const char* to, const char* from, std::string_view bytes,
    std::string_view fallback, std::size_t skipUnit);

// The bytes as UTF-8 text: a UTF-8 or UTF-16 byte-order mark is honoured
// and dropped; otherwise the bytes are taken to be in withoutMark (an iconv
// name such as "CP932" or "UTF-8"). Undecodable bytes become U+FFFD.
std::string DecodeToUtf8(std::string_view bytes, const char* withoutMark);

// true when the bytes begin with a UTF-16 byte-order mark.
bool HasUtf16Mark(std::string_view bytes);

std::string Utf8ToCP932(std::string_view utf8); // unmappable characters become '?'
std::string CP932ToUtf8(std::string_view cp932);
