// The order of a folder's files when a slot steps through them.
#include "ats/NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(NaturalLess, SortsNamesAsAFileManagerLists)
{
    // A name that another begins with comes first ("a.ats", "a.ats2";
    // "rice", "Rice2"), whichever way the list held them.
    std::vector<std::string> names
        = { "sample10.ats", "Sample2.ats", "sample1.ats", "sample02.ats", "b.ats", "a10b2.ats", "a10b10.ats",
              "a9.ats", "sample.ats", "サンプル3.ats", "a.ats2", "a.ats", "rice", "Rice2" };
    std::sort(names.begin(), names.end(), NaturalLess);
    const std::vector<std::string> expected
        = { "a.ats", "a.ats2", "a9.ats", "a10b2.ats", "a10b10.ats", "b.ats", "rice", "Rice2", "sample.ats",
              "sample1.ats", "Sample2.ats", "sample02.ats", "sample10.ats", "サンプル3.ats" };
    EXPECT_EQ(names, expected);
}

TEST(NaturalLess, IsStrictForNamesItHoldsEqual)
{
    const std::pair<const char*, const char*> equalish[]
        = { { "a01", "a1" }, { "A1", "a1" }, { "x007", "x7" } };
    for (const auto& [a, b] : equalish) {
        EXPECT_NE(NaturalLess(a, b), NaturalLess(b, a)) << a << " " << b;
        EXPECT_FALSE(NaturalLess(a, a)) << a;
    }
    // Digits beyond what any integer holds still compare by value.
    EXPECT_TRUE(NaturalLess("s99999999999999999999998", "s99999999999999999999999"));
    EXPECT_TRUE(NaturalLess("s9", "s10000000000000000000000"));
}

} // namespace
