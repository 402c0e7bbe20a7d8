// The language of the user interface, chosen once at start from the locale:
// English for an English locale, else Japanese, the language the program's
// texts are written in. No option and no setting: the locale is the
// convention.
#pragma once

enum class UiLanguage { Japanese, English };

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides (a null pointer is unset): English when its language part (before
// '_', '.' or '@') is "en", Japanese otherwise, "C" and "POSIX" among them.
// Japanese when none is set.
UiLanguage UiLanguageOf(const char* lcAll, const char* lcMessages, const char* lang);

// UiLanguageOf the process's environment.
UiLanguage UiLanguageFromEnvironment();
