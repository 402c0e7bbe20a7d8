#include "app/LocaleText.h"

#include "measurement/TextEncoding.h"

#include <langinfo.h>

std::string LocaleTextToCP932(std::string_view text)
{
    const std::string converted = ConvertText("CP932", nl_langinfo(CODESET), text, "?", 1);
    if (!converted.empty() || text.empty())
        return converted;
    // An encoding iconv does not know: only ASCII is safe to keep.
    std::string ascii(text);
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return ascii;
}
