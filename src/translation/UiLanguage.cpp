#include "translation/UiLanguage.h"

#include <cstdlib>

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

UiLanguage UiLanguageOf(const char* lcAll, const char* lcMessages, const char* lang)
{
    return LocaleLanguagePart(lcAll, lcMessages, lang) == "en" ? UiLanguage::English : UiLanguage::Japanese;
}

UiLanguage UiLanguageFromEnvironment()
{
    return UiLanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
