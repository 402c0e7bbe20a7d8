// The varying parts of a message go where its text holds "%s", in order.
#include "../spectrum/CaseName.h"

#include "translation/FillIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FillCase {
    const char* name;
    const char* text;
    std::vector<std::string> parts;
    const char* expected;
};

class FillInTest : public ::testing::TestWithParam<FillCase> { };

TEST_P(FillInTest, PartsGoWhereTheTextSays)
{
    const FillCase& c = GetParam();
    std::string filled;
    // A braced list has its length fixed at compile time, so each number of parts needs its own
    // call. The default passes exactly two; a row with three would silently lose the third.
    switch (c.parts.size()) {
    case 0:
        filled = FillIn(c.text, {});
        break;
    case 1:
        filled = FillIn(c.text, { c.parts[0] });
        break;
    default:
        filled = FillIn(c.text, { c.parts[0], c.parts[1] });
        break;
    }
    EXPECT_EQ(c.expected, filled);
}

// Surplus places keep their %s and surplus parts are dropped. Inserted text is not searched again:
// in "%s then %s" the part "50%s" keeps its own %s, and "x" goes to the text's second place.
INSTANTIATE_TEST_SUITE_P(Texts, FillInTest,
    ::testing::Values(FillCase { "InOrder", "%s keV / %s keV", { "605", "662" }, "605 keV / 662 keV" },
        FillCase { "AtBothEnds", "%s into %s", { "a", "b" }, "a into b" },
        FillCase { "NoPartsLeavesTheText", "no parts", {}, "no parts" },
        FillCase { "MorePlacesThanParts", "%s and %s", { "one" }, "one and %s" },
        FillCase { "MorePartsThanPlaces", "only %s", { "one", "two" }, "only one" },
        FillCase { "APartsOwnPlaceholderStays", "%s then %s", { "50%s", "x" }, "50%s then x" },
        FillCase { "EmptyPart", "[%s]", { "" }, "[]" },
        FillCase { "BesideDoubleByteText", "\x81\x75%s\x81\x76", { "X" }, "\x81\x75X\x81\x76" }),
    CaseName());

} // namespace
