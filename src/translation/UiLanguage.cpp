#include "translation/UiLanguage.h"

#include <cstdlib>
#include <string_view>

UiLanguage UiLanguageOf(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : { lcAll, lcMessages, lang }) {
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view locale(value);
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "en" ? UiLanguage::English : UiLanguage::Japanese;
    }
    return UiLanguage::Japanese;
}

UiLanguage UiLanguageFromEnvironment()
{
    return UiLanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
