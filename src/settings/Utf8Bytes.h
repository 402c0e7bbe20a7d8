// File names and other system bytes that are meant to be UTF-8 but need
// not be: names copied from Windows or device media are often Shift-JIS.
#pragma once

#include <cstddef>
#include <string>

// The length of the well-formed UTF-8 sequence at text[i] (no overlong
// forms, no surrogates), 0 when there is none.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i);

// The bytes as UTF-8 text: valid sequences as they are, every other byte as
// "\x" and two lower-case hexadecimal digits, so that different names stay
// different and still show what they can.
std::string EscapeInvalidUtf8(const std::string& bytes);
