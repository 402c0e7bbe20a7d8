// Numbers typed in full width read as the ASCII numbers they show.
#include "sample/FullWidthNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiNumberText, FoldsFullWidthDigitsSignsAndPoints)
{
    const struct {
        std::string typed; // UTF-8
        std::string ascii;
    } cases[] = {
        { "\xEF\xBC\x96\xEF\xBC\x94\xEF\xBC\x90", "640" }, // ６４０
        { "\xEF\xBC\x8D\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", "-1.5" }, // －１．５
        { "\xE2\x88\x92\xEF\xBC\x92", "-2" }, // −２
        { "\xEF\xBC\x8B\xEF\xBC\x93\xEF\xBD\x85\xEF\xBC\x8D\xEF\xBC\x94", "+3e-4" }, // ＋３ｅ－４
        { "\xEF\xBC\x91\xEF\xBC\xA5\xEF\xBC\x92", "1E2" }, // １Ｅ２
        { "\xE3\x80\x80\xEF\xBC\x99\xEF\xBC\x99", " 99" }, // ideographic space
        { "12.5", "12.5" },
        // Neither digits nor signs: kept, so that a strict reader refuses them.
        { "\xEF\xBC\x91\xE5\x86\x86", "1\xE5\x86\x86" }, // １円
        { "\xEF\xBC\xA1", "\xEF\xBC\xA1" }, // Ａ
        // The neighbours of the full-width digits, ／ and ：, are no digits.
        { "\xEF\xBC\x8F\xEF\xBC\x9A", "\xEF\xBC\x8F\xEF\xBC\x9A" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsciiNumberText(c.typed), c.ascii) << c.typed;
}

} // namespace
