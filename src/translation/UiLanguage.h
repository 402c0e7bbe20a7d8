// The language of the user interface, chosen once at start from the locale:
// English for an English locale, else Japanese, the language the program's
// texts are written in. No option and no setting: the locale is the
// convention.
#pragma once

#include <string_view>

enum class UiLanguage { Japanese, English };

// The language part (before '_', '.' or '@': "ja" of "ja_JP.UTF-8") of the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty (a null
// pointer is unset), as POSIX picks the locale of messages; empty when none
// is set.
std::string_view LocaleLanguagePart(const char* lcAll, const char* lcMessages, const char* lang);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides (a null pointer is unset): English when its language part (before
// '_', '.' or '@') is "en", Japanese otherwise, "C" and "POSIX" among them.
// Japanese when none is set.
UiLanguage UiLanguageOf(const char* lcAll, const char* lcMessages, const char* lang);

// UiLanguageOf the process's environment.
UiLanguage UiLanguageFromEnvironment();
