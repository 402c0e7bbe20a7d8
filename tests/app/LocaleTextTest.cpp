// The system's reasons reach the program's CP932 messages converted from
// the locale's encoding, never pasted as they come.
#include "app/LocaleText.h"

#include "JapaneseLocale.h"
#include "measurement/TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// 許可がありません in UTF-8 and in EUC-JP.
constexpr char kDeniedUtf8[]
    = "\xE8\xA8\xB1\xE5\x8F\xAF\xE3\x81\x8C\xE3\x81\x82\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B"
      "\xE3\x82\x93";
constexpr char kDeniedEucJp[] = "\xB5\xF6\xB2\xC4\xA4\xAC\xA4\xA2\xA4\xEA\xA4\xDE\xA4\xBB\xA4\xF3";

class LocaleText : public JapaneseLocale { };

TEST_F(LocaleText, UnderJapaneseUtf8TheSystemsReasonBecomesCP932)
{
    if (!Use("ja_JP.UTF-8", "UTF-8"))
        GTEST_SKIP() << "no ja_JP.UTF-8 locale and localedef could not make one";
    EXPECT_EQ(LocaleTextToCP932(kDeniedUtf8), "許可がありません"); // the literal is CP932

    // strerror answers in the locale's own encoding, UTF-8 here, or in English when no translation
    // is installed.
    const std::string reason = std::strerror(EACCES);
    // One byte of 0x80 or more marks a translated message. Plain English would convert to itself
    // and fail the EXPECT_NE below. The cast is needed because a signed char never reaches 0x80.
    const bool translated = std::any_of(
        reason.begin(), reason.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!translated)
        GTEST_SKIP() << "the C library's Japanese messages are not installed";
    const std::string converted = LocaleTextToCP932(reason);
    EXPECT_NE(converted, reason);
    EXPECT_EQ(CP932ToUtf8(converted), reason);
}

TEST_F(LocaleText, FollowsTheLocalesEncodingNotAGuess)
{
    // The same sentence in other bytes: a conversion that took each locale for UTF-8 would fail
    // here.
    if (!Use("ja_JP.EUC-JP", "EUC-JP"))
        GTEST_SKIP() << "no ja_JP.EUC-JP locale and localedef could not make one";
    EXPECT_EQ(LocaleTextToCP932(kDeniedEucJp), "許可がありません");
}

TEST_F(LocaleText, UnderTheCLocaleOnlyAsciiPasses)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(LocaleTextToCP932("Permission denied"), "Permission denied");
    // Each byte outside ASCII becomes its own question mark: 8 characters of 3 bytes give 24, and
    // sizeof counts 25 with the closing zero.
    EXPECT_EQ(LocaleTextToCP932(std::string("denied: ") + kDeniedUtf8),
        "denied: " + std::string(sizeof kDeniedUtf8 - 1, '?'));
    EXPECT_EQ(LocaleTextToCP932(""), "");
}

} // namespace
