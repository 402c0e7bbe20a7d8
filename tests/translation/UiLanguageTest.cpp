// The language of the user interface from the locale variables: the first
// one set decides, and only an English one gives English.
#include "../spectrum/CaseName.h"

#include "translation/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

// The three strings stand for the locale variables in falling order of precedence. nullptr means
// that a variable is not set.
struct LocaleCase {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    UiLanguage expected;
};

class UiLanguageTest : public ::testing::TestWithParam<LocaleCase> { };

TEST_P(UiLanguageTest, FirstSetVariableDecides)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(c.expected, UiLanguageOf(c.lcAll, c.lcMessages, c.lang));
}

constexpr UiLanguage kEn = UiLanguage::English;
constexpr UiLanguage kJa = UiLanguage::Japanese;

// Only the first variable that is set counts, even when a later one is English: "C" in lcAll gives
// Japanese over two en_US.UTF-8 values. An empty string is passed over like nullptr. The language
// must be exactly "en", alone or followed by a territory, codeset or modifier, so "en@euro" is
// English and "eng" is not. Japanese is the answer for everything else, including de_DE.UTF-8 and
// no variable at all.
INSTANTIATE_TEST_SUITE_P(Locales, UiLanguageTest,
    ::testing::Values(LocaleCase { "NothingSet", nullptr, nullptr, nullptr, kJa },
        LocaleCase { "EnglishLang", nullptr, nullptr, "en_US.UTF-8", kEn },
        LocaleCase { "BritishLang", nullptr, nullptr, "en_GB.UTF-8", kEn },
        LocaleCase { "LanguageAlone", nullptr, nullptr, "en", kEn },
        LocaleCase { "CodesetWithoutTerritory", nullptr, nullptr, "en.UTF-8", kEn },
        LocaleCase { "Modifier", nullptr, nullptr, "en@euro", kEn },
        LocaleCase { "JapaneseLang", nullptr, nullptr, "ja_JP.UTF-8", kJa },
        LocaleCase { "OtherLanguage", nullptr, nullptr, "de_DE.UTF-8", kJa },
        LocaleCase { "CLocale", nullptr, nullptr, "C.UTF-8", kJa },
        LocaleCase { "PosixLocale", nullptr, nullptr, "POSIX", kJa },
        LocaleCase { "NotALanguageThatStartsWithEn", nullptr, nullptr, "eng", kJa },
        LocaleCase { "MessagesOverLang", nullptr, "ja_JP.UTF-8", "en_US.UTF-8", kJa },
        LocaleCase { "MessagesEnglish", nullptr, "en_US.UTF-8", "ja_JP.UTF-8", kEn },
        LocaleCase { "AllOverEverything", "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", kEn },
        LocaleCase { "AllJapaneseOverEnglish", "C", "en_US.UTF-8", "en_US.UTF-8", kJa },
        LocaleCase { "EmptyCountsAsUnset", "", "", "en_US.UTF-8", kEn }),
    CaseName());

} // namespace
