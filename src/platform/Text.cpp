#include "platform/Text.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace platform {

namespace {

// Converts with iconv, replacing what cannot be converted by fallback and
// skipping one input byte (or character) each time.
std::string Convert(const char* to, const char* from, const char* in, size_t inLeft,
                    const char* fallback, size_t skipUnit)
{
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    char buffer[1024];
    char* src = const_cast<char*>(in);
    while (inLeft > 0) {
        char* dst = buffer;
        size_t outLeft = sizeof buffer;
        size_t rc = iconv(cd, &src, &inLeft, &dst, &outLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            out.append(fallback);
            size_t skip = inLeft < skipUnit ? inLeft : skipUnit;
            src += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

QString FromCP932(const char* bytes)
{
    if (bytes == nullptr)
        return QString();
    const std::string utf8 = Convert("UTF-8", "CP932", bytes, std::strlen(bytes), "\xEF\xBF\xBD", 1);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromCP932(const std::string& bytes)
{
    return FromCP932(bytes.c_str());
}

std::string ToCP932(const QString& text)
{
    const std::u32string ucs4 = text.toStdU32String();
    return Convert("CP932", "UTF-32LE", reinterpret_cast<const char*>(ucs4.data()),
                   ucs4.size() * sizeof(char32_t), "?", sizeof(char32_t));
}

} // namespace platform
