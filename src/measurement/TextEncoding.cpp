/*
 * Conversions all run through ConvertText, which feeds iconv piece by piece and puts a fallback
 * where it stops on bad input. DecodeToUtf8 picks the source encoding from the byte-order mark and
 * strips the mark before converting.
 */
#include "measurement/TextEncoding.h"

#include <cerrno>
#include <iconv.h>

std::string ConvertText(const char* to, const char* from, std::string_view bytes,
    std::string_view fallback, std::size_t skipUnit)
{
    std::string out;
    iconv_t cd = iconv_open(to, from);
    // An encoding pair iconv does not know gives an empty text.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    char buffer[4096];
    char* src = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* dst = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &inLeft, &dst, &outLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        // E2BIG only means the buffer is full: its content is already appended, and the next pass
        // continues from src with an empty buffer.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or incomplete sequence: replace it and go on.
            out.append(fallback);
            // Capped at what is left, so a lone last byte of UTF-16 cannot make inLeft wrap
            // around.
            const std::size_t skip = inLeft < skipUnit ? inLeft : skipUnit;
            src += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

bool HasUtf16Mark(std::string_view bytes)
{
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

std::string DecodeToUtf8(std::string_view bytes, const char* withoutMark)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return ConvertText("UTF-8", "UTF-8", bytes.substr(3), kReplacement, 1);
    // Skipping two bytes at a time keeps later UTF-16 units aligned after an error.
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return ConvertText("UTF-8", "UTF-16LE", bytes.substr(2), kReplacement, 2);
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return ConvertText("UTF-8", "UTF-16BE", bytes.substr(2), kReplacement, 2);
    return ConvertText("UTF-8", withoutMark, bytes, kReplacement, 1);
}

std::string Utf8ToCP932(std::string_view utf8) { return ConvertText("CP932", "UTF-8", utf8, "?", 1); }

std::string CP932ToUtf8(std::string_view cp932)
{
    return ConvertText("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", 1);
}
