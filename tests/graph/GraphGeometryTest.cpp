// The graph's arithmetic: grid steps, grid lines, plot layout, pixel distances.
#include "graph/GraphGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct StepCase {
    double range;
    double step; // expected; the previous step when none qualifies
};

class GridStepTest : public ::testing::TestWithParam<StepCase> { };

TEST_P(GridStepTest, RangeCutToLeadingDigitsRoundedToFivesAndDividedByTen)
{
    const double previous = -42.0;
    double step = previous;
    const bool found = graph::FindGridStep(GetParam().range, 10, step);
    EXPECT_EQ(found, GetParam().step != previous);
    EXPECT_DOUBLE_EQ(step, GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, GridStepTest,
    ::testing::Values(StepCase { 3499, 349.5 }, StepCase { 699, 69.5 }, StepCase { 239, 23.5 },
        StepCase { 100, 10 }, StepCase { 99, 9.5 }, StepCase { 10, 1 }, StepCase { 9.99, 0.95 },
        StepCase { 7.3, 0.7 }, StepCase { 1.21, 0.1 }, StepCase { 1.0, 0.1 }, StepCase { 0.5, 0.05 },
        StepCase { 1200, 120 },
        // No multiplier qualifies: ten million times the range stays below 10 ...
        StepCase { 9e-7, -42.0 },
        // ... or the range is beyond the int range from the start ...
        StepCase { 2147483648.0, -42.0 },
        // ... or it is not a positive number at all.
        StepCase { -500, -42.0 }, StepCase { std::numeric_limits<double>::quiet_NaN(), -42.0 },
        StepCase { std::numeric_limits<double>::infinity(), -42.0 }));

// The product leaves the int range at a larger multiplier only after a
// smaller one qualified; a range just under the int range still finds a step.
TEST(GridStepTest, LargestRangeThatFitsFindsItsStepAtTheFirstMultiplier)
{
    double step = 0.0;
    ASSERT_TRUE(graph::FindGridStep(2147483647.0, 10, step));
    EXPECT_DOUBLE_EQ(step, 214748364.5);
}

struct GridCase {
    double lo, hi, step;
    std::vector<double> lines;
};

class GridPositionsTest : public ::testing::TestWithParam<GridCase> { };

TEST_P(GridPositionsTest, MultiplesOfTheStepStrictlyInsideTheRange)
{
    const GridCase& c = GetParam();
    const std::vector<double> lines = graph::GridPositions(c.lo, c.hi, c.step);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i], c.lines[i], 1e-9) << i;
}

std::vector<double> Series(double first, double step, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + i * step);
    return values;
}

INSTANTIATE_TEST_SUITE_P(Examples, GridPositionsTest,
    ::testing::Values(GridCase { 0, 3499, 250, Series(250, 250, 13) },
        GridCase { 200, 899, 50, Series(250, 50, 13) },
        GridCase { 1340, 1579, 50, { 1350, 1400, 1450, 1500, 1550 } },
        GridCase { -25, 100, 10, Series(-20, 10, 12) }, GridCase { -20, 100, 10, Series(-10, 10, 11) },
        GridCase { -100, 1100, 120, Series(0, 120, 10) },
        // Repeated addition of 0.1 ends just under 1.1, so a 13th line stands there.
        GridCase { -0.11, 1.1, 0.1, Series(-0.1, 0.1, 13) },
        // Inverted or empty ranges have no lines.
        GridCase { 5, 5, 1, {} }, GridCase { 100, -100, 10, {} },
        // Steps that would never advance or never end.
        GridCase { 0, 3499, 0, {} }, GridCase { 0, 3499, -250, {} },
        GridCase { 0, 3499, std::numeric_limits<double>::quiet_NaN(), {} }, GridCase { 0, 3499, 1e-9, {} },
        GridCase { 1e17, 1e17 + 1e5, 1, {} },
        GridCase { -std::numeric_limits<double>::infinity(), 0, 1, {} }));

// Up to the bound every position is there; beyond it none.
TEST(GridPositionsTest, EveryPositionUpToTheBoundAndNoneBeyond)
{
    const std::vector<double> atBound = graph::GridPositions(0, graph::kMaxGridPositions + 1, 1);
    ASSERT_EQ(atBound.size(), static_cast<std::size_t>(graph::kMaxGridPositions));
    EXPECT_EQ(atBound.front(), 1.0);
    EXPECT_EQ(atBound.back(), graph::kMaxGridPositions);
    EXPECT_TRUE(graph::GridPositions(0, graph::kMaxGridPositions + 2, 1).empty());
}

TEST(GridPositionsTest, LineAtZeroIsPositiveZero)
{
    const std::vector<double> lines = graph::GridPositions(-265.6, 2000, 268.5);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], 0.0);
    EXPECT_FALSE(std::signbit(lines[0]));
}

TEST(PlotLayoutTest, MarginsMeasuredFromEachEdge)
{
    const graph::PlotLayout layout
        = graph::LayOutPlot(platform::Rect { 0, 0, 400, 300 }, platform::Rect { 50, 32, 10, 32 });
    EXPECT_EQ(layout.origin, QPoint(50, 268));
    EXPECT_EQ(layout.xAxisEnd, QPoint(390, 268));
    EXPECT_EQ(layout.yAxisEnd, QPoint(50, 32));
    EXPECT_EQ(layout.width, 340);
    EXPECT_EQ(layout.height, 236);
}

TEST(ScaledDistanceTest, TruncatesTowardsZeroAndStaysWithinTheBound)
{
    EXPECT_EQ(graph::ScaledDistance(1000.0, 340.0 / 3499.0), 97);
    EXPECT_EQ(graph::ScaledDistance(-2.7, 1.0), -2);
    EXPECT_EQ(graph::ScaledDistance(1e300, 1.0), graph::kMaxPixelDistance);
    EXPECT_EQ(graph::ScaledDistance(-1e300, 1e10), -graph::kMaxPixelDistance);
    EXPECT_EQ(graph::ScaledDistance(std::numeric_limits<double>::infinity(), 1.0), graph::kMaxPixelDistance);
    EXPECT_EQ(graph::ScaledDistance(std::numeric_limits<double>::quiet_NaN(), 1.0), 0);
    EXPECT_EQ(graph::ScaledDistance(std::numeric_limits<double>::infinity(), 0.0), 0);
}

} // namespace
