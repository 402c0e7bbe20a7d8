#include "ui/ATSFileName.h"

#include <cstring>

namespace {

// ASCII letters only: the other bytes of a CP932 or UTF-8 name stay as they are.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool HasATSExtension(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    const char* name = slash != nullptr ? slash + 1 : path;
    const char* dot = std::strrchr(name, '.');
    if (dot == nullptr)
        return false;
    return AsciiLower(dot[1]) == 'a' && AsciiLower(dot[2]) == 't' && AsciiLower(dot[3]) == 's';
}
