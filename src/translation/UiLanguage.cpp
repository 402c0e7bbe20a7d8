#include "translation/UiLanguage.h"

#include <cstdlib>
#include <string_view>

namespace {

// The language part (before '_', '.' or '@': "ja" of "ja_JP.UTF-8") of the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as POSIX
// picks the locale of messages; empty when none is set.
std::string_view LocaleLanguagePart(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : { lcAll, lcMessages, lang }) {
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view locale(value);
        return locale.substr(0, locale.find_first_of("_.@"));
    }
    return {};
}

} // namespace

UiLanguage UiLanguageOf(const char* lcAll, const char* lcMessages, const char* lang)
{
    return LocaleLanguagePart(lcAll, lcMessages, lang) == "en" ? UiLanguage::English : UiLanguage::Japanese;
}

UiLanguage UiLanguageFromEnvironment()
{
    return UiLanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
