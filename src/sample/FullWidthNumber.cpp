#include "sample/FullWidthNumber.h"

namespace {

struct Folding {
    std::string_view wide; // UTF-8
    char ascii;
};

constexpr Folding kFoldings[] = {
    { "\xEF\xBC\x8B", '+' }, // U+FF0B FULLWIDTH PLUS SIGN
    { "\xEF\xBC\x8D", '-' }, // U+FF0D FULLWIDTH HYPHEN-MINUS
    { "\xE2\x88\x92", '-' }, // U+2212 MINUS SIGN
    { "\xEF\xBC\x8E", '.' }, // U+FF0E FULLWIDTH FULL STOP
    { "\xEF\xBD\x85", 'e' }, // U+FF45 FULLWIDTH LATIN SMALL LETTER E
    { "\xEF\xBC\xA5", 'E' }, // U+FF25 FULLWIDTH LATIN CAPITAL LETTER E
    { "\xE3\x80\x80", ' ' }, // U+3000 IDEOGRAPHIC SPACE
};

} // namespace

std::string AsciiNumberText(std::string_view utf8)
{
    std::string ascii;
    ascii.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::string_view rest = utf8.substr(i);
        // U+FF10 .. U+FF19: EF BC 90 .. EF BC 99.
        if (rest.size() >= 3 && rest.substr(0, 2) == "\xEF\xBC" && static_cast<unsigned char>(rest[2]) >= 0x90
            && static_cast<unsigned char>(rest[2]) <= 0x99) {
            ascii += static_cast<char>('0' + (static_cast<unsigned char>(rest[2]) - 0x90));
            i += 3;
            continue;
        }
        bool folded = false;
        for (const Folding& folding : kFoldings) {
            if (rest.substr(0, folding.wide.size()) == folding.wide) {
                ascii += folding.ascii;
                i += folding.wide.size();
                folded = true;
                break;
            }
        }
        if (!folded)
            ascii += utf8[i++];
    }
    return ascii;
}
