// Numbers typed with a Japanese input method come as full-width characters
// ("６４０", "－１．５"); they are read as the ASCII ones they stand for.
#pragma once

#include <string>
#include <string_view>

// utf8 with full-width digits, signs (＋ － and the minus sign −), points
// (．), exponent letters (ｅ Ｅ) and the ideographic space turned into their
// ASCII forms; everything else is kept as it is.
std::string AsciiNumberText(std::string_view utf8);
