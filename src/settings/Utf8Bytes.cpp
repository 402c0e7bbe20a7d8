/*
 * Turns arbitrary bytes into well-formed UTF-8: EscapeInvalidUtf8 walks through them, copying each
 * sequence that Utf8SequenceLength accepts and escaping the byte where it finds none.
 */
#include "settings/Utf8Bytes.h"

std::size_t Utf8SequenceLength(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char secondLo = 0x80;
    unsigned char secondHi = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms, no surrogates.
        if (lead == 0xE0)
            secondLo = 0xA0;
        if (lead == 0xED)
            secondHi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondLo = 0x90;
        if (lead == 0xF4)
            secondHi = 0x8F;
    } else {
        return 0;
    }
    // The second byte has its own bounds because they depend on the lead: E0 80 80 fails as 0x80
    // is below 0xA0, and ED A0 80, a surrogate, as 0xA0 is above 0x9F.
    if (i + length > text.size() || byte(i + 1) < secondLo || byte(i + 1) > secondHi)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

std::string EscapeInvalidUtf8(const std::string& bytes)
{
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        // Only one byte is escaped before the check starts again, so 0x83 followed by "A" keeps
        // its "A".
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
            ++i;
        } else {
            text.append(bytes, i, length);
            i += length;
        }
    }
    return text;
}
