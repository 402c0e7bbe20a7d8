/*
 * Converts between the locale's encoding and the program's own, with '?' for what the target lacks
 * and a fallback when the conversion yields nothing.
 */
#include "app/LocaleText.h"

#include "measurement/TextEncoding.h"

#include <langinfo.h>

namespace {

// The locale's text in to; in an encoding iconv does not know, only ASCII is
// safe to keep.
std::string FromLocale(const char* to, std::string_view text)
{
    const std::string converted = ConvertText(to, nl_langinfo(CODESET), text, "?", 1);
    if (!converted.empty() || text.empty())
        return converted;
    std::string ascii(text);
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return ascii;
}

} // namespace

std::string LocaleTextToCP932(std::string_view text) { return FromLocale("CP932", text); }

std::string LocaleTextToUtf8(std::string_view text) { return FromLocale("UTF-8", text); }

std::string Utf8ToLocaleText(std::string_view utf8)
{
    const char* codeset = nl_langinfo(CODESET);
    // ANSI_X3.4-1968 is glibc's name for the C locale's ASCII.
    if (std::string_view(codeset) == "UTF-8" || std::string_view(codeset) == "ANSI_X3.4-1968")
        return std::string(utf8);
    const std::string converted = ConvertText(codeset, "UTF-8", utf8, "?", 1);
    return converted.empty() ? std::string(utf8) : converted;
}
