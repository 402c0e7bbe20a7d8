// The logarithmic axis: whole decades around the positive values, grid lines
// at the powers of ten and 2 to 9 times each.
#include "graph/LogScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DecadeCase {
    double smallest;
    double largest;
    double lo;
    double hi;
};

TEST(DecadeRange, RoundsOutToPowersOfTen)
{
    const DecadeCase cases[] = {
        { 3, 870, 1, 1000 },
        { 0.02, 0.5, 0.01, 1 },
        { 1, 1000, 1, 1000 },
        { 100, 100, 100, 1000 },
        { 0.1, 0.1, 0.1, 1 },
        { 999.9, 1000.1, 100, 10000 },
        // Just past a power of ten on either end takes the next decade out.
        { 9.999999, 10.000001, 1, 100 },
        { 10, 10.000001, 10, 100 },
        { 9.999999, 10, 1, 10 },
        { 1e-7, 5e6, 1e-7, 1e7 },
    };
    for (const DecadeCase& c : cases) {
        double lo = 0;
        double hi = 0;
        ASSERT_TRUE(graph::DecadeRange(c.smallest, c.largest, lo, hi)) << c.smallest;
        EXPECT_DOUBLE_EQ(lo, c.lo) << c.smallest << " " << c.largest;
        EXPECT_DOUBLE_EQ(hi, c.hi) << c.smallest << " " << c.largest;
    }
}

TEST(DecadeRange, RefusesValuesThatAreNotPositive)
{
    double lo = 7;
    double hi = 8;
    EXPECT_FALSE(graph::DecadeRange(0, 10, lo, hi));
    EXPECT_FALSE(graph::DecadeRange(-1, 10, lo, hi));
    EXPECT_FALSE(graph::DecadeRange(10, 1, lo, hi));
    EXPECT_FALSE(graph::DecadeRange(1, INFINITY, lo, hi));
}

TEST(LogGridLines, PowersOfTenAndTheirMultiplesFromEndToEnd)
{
    const std::vector<graph::LogGridLine> lines = graph::LogGridLines(0.1, 100);
    ASSERT_EQ(lines.size(), 28u); // 9 per decade, and 100 itself
    const double expected[] = { 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
        20, 30, 40, 50, 60, 70, 80, 90, 100 };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[i].value, expected[i]) << i;
        EXPECT_EQ(lines[i].powerOfTen, i % 9 == 0) << i;
    }
    EXPECT_TRUE(graph::LogGridLines(0, 100).empty());
    EXPECT_TRUE(graph::LogGridLines(10, 10).empty());
}

// A range that ends on a multiple has a line there, also when the end came
// out a rounding step past it; one that ends just inside has none.
TEST(LogGridLines, EndsOnAMultipleGetALine)
{
    struct EndsCase {
        double lo, hi;
        double first, last;
        std::size_t count;
    };
    const EndsCase cases[] = {
        { 0.3, 30, 0.3, 30, 19 },
        { 0.1 * 3, 29.999999999999996, 0.3, 30, 19 },
        { 0.31, 29.9, 0.4, 20, 17 },
    };
    for (const EndsCase& c : cases) {
        const std::vector<graph::LogGridLine> lines = graph::LogGridLines(c.lo, c.hi);
        ASSERT_EQ(lines.size(), c.count) << c.lo << " " << c.hi;
        EXPECT_DOUBLE_EQ(lines.front().value, c.first) << c.lo;
        EXPECT_DOUBLE_EQ(lines.back().value, c.last) << c.hi;
    }
}

TEST(LogGridLabel, PrintsPowersOfTenInShortForm)
{
    const std::pair<double, const char*> cases[]
        = { { 0.01, "0.01" }, { 0.1, "0.1" }, { 1, "1" }, { 10, "10" }, { 100, "100" }, { 1000, "1000" } };
    for (const auto& [value, label] : cases)
        EXPECT_EQ(graph::LogGridLabel(value), label);
}

TEST(DecadeDistance, CountsDecadesAndHasNoPlaceForZero)
{
    EXPECT_DOUBLE_EQ(graph::DecadeDistance(1000, 1), 3);
    EXPECT_DOUBLE_EQ(graph::DecadeDistance(0.01, 1), -2);
    EXPECT_TRUE(std::isinf(graph::DecadeDistance(0, 1)));
    EXPECT_TRUE(std::isinf(graph::DecadeDistance(-3, 1)));
}

} // namespace
