/*
 * Converts both ways between CP932 and QString, by way of UTF-8 when decoding and UTF-32 when
 * encoding.
 */
#include "platform/Text.h"

#include "measurement/TextEncoding.h"

#include <cstring>

namespace platform {

QString FromCP932(const char* bytes)
{
    if (bytes == nullptr)
        return QString();
    const std::string utf8 = CP932ToUtf8(std::string_view(bytes, std::strlen(bytes)));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromCP932(const std::string& bytes)
{
    // Decoding ends at the first NUL byte, even if the string goes on after it.
    return FromCP932(bytes.c_str());
}

std::string ToCP932(const QString& text)
{
    const std::u32string ucs4 = text.toStdU32String();
    return ConvertText("CP932", "UTF-32LE",
        std::string_view(reinterpret_cast<const char*>(ucs4.data()), ucs4.size() * sizeof(char32_t)), "?",
        sizeof(char32_t));
}

} // namespace platform
