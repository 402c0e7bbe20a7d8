// The main graph's energy window: held inside the whole range, never narrower
// than the narrowest window, zoomed about an anchor that keeps its place.
#include "graph/ViewRange.h"

#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using graph::XRange;

// The expected values below rest on a whole range of 0 to 3499 and a narrowest window 10 wide, so
// a change to either constant means working them out again.
constexpr XRange kWhole = graph::kWholeEnergyRange;
constexpr double kMin = graph::kNarrowestWindow;

struct KeepInsideCase {
    const char* name;
    XRange in;
    XRange out;
};

class KeepInside : public ::testing::TestWithParam<KeepInsideCase> { };

TEST_P(KeepInside, HoldsTheWindowInsideAndWideEnough)
{
    const XRange out = graph::KeepInside(GetParam().in, kWhole, kMin);
    EXPECT_DOUBLE_EQ(out.lo, GetParam().out.lo);
    EXPECT_DOUBLE_EQ(out.hi, GetParam().out.hi);
}

// Widening comes before shifting: { 0, 2 } grows about its middle 1 to { -4, 6 } and then moves
// right to { 0, 10 }. A shift keeps the width, as when { 3400, 3600 } moves back by 101. A
// reversed window has a negative width, so it counts as too narrow and opens by 5 to each side of
// 650.
INSTANTIATE_TEST_SUITE_P(Windows, KeepInside,
    ::testing::Values(KeepInsideCase { "inside", { 600, 700 }, { 600, 700 } },
        KeepInsideCase { "narrow_widens_about_its_middle", { 1760, 1764 }, { 1757, 1767 } },
        KeepInsideCase { "narrow_at_the_left_edge", { 0, 2 }, { 0, 10 } },
        KeepInsideCase { "past_the_left_moves_back", { -100, 200 }, { 0, 300 } },
        KeepInsideCase { "past_the_right_moves_back", { 3400, 3600 }, { 3299, 3499 } },
        KeepInsideCase { "wider_than_all_is_all", { -5000, 9000 }, { 0, 3499 } },
        KeepInsideCase { "reversed_is_narrow", { 700, 600 }, { 645, 655 } }),
    CaseName());

TEST(ZoomAround, AnchorKeepsItsPlaceAndFactorsUndoEachOther)
{
    const XRange start { 1000, 2000 };
    // A factor above 1 narrows the window: 1000 / 1.25 is 800, and the quarter left of the anchor
    // becomes 200, which gives { 1050, 1850 }.
    const XRange in = graph::ZoomAround(start, 1250, 1.25, kWhole, kMin);
    EXPECT_DOUBLE_EQ(in.Width(), 800.0);
    // 1250 stays a quarter of the way in.
    EXPECT_DOUBLE_EQ((1250 - in.lo) / in.Width(), 0.25);
    const XRange back = graph::ZoomAround(in, 1250, 1 / 1.25, kWhole, kMin);
    EXPECT_DOUBLE_EQ(back.lo, start.lo);
    EXPECT_DOUBLE_EQ(back.hi, start.hi);
}

TEST(ZoomAround, StopsAtTheNarrowestWindowAndAtTheWholeRange)
{
    // 12 / 1.25 would be 9.6, so the width stops at 10. The anchor's quarter must be taken of that
    // final width, giving a left end of 1760.5; widening the 9.6 window about its middle would put
    // the anchor at 0.26.
    const XRange narrow = graph::ZoomAround({ 1760, 1772 }, 1763, 1.25, kWhole, kMin);
    EXPECT_DOUBLE_EQ(narrow.Width(), kMin);
    EXPECT_DOUBLE_EQ((1763 - narrow.lo) / narrow.Width(), 0.25);
    EXPECT_EQ(graph::ZoomAround({ 100, 3400 }, 200, 1 / 1.25, kWhole, kMin), kWhole);
}

TEST(PanBy, MovesUntilTheWindowMeetsAnEdge)
{
    EXPECT_EQ(graph::PanBy({ 600, 700 }, 50, kWhole, kMin), (XRange { 650, 750 }));
    // The full move would reach { 3500, 3580 }; the window comes back by 81 with its width of 80
    // unchanged.
    EXPECT_EQ(graph::PanBy({ 3400, 3480 }, 100, kWhole, kMin), (XRange { 3419, 3499 }));
    EXPECT_EQ(graph::PanBy({ 20, 120 }, -100, kWhole, kMin), (XRange { 0, 100 }));
}

TEST(WindowGridStep, GivesFewerThanFourteenLinesAtRoundValues)
{
    // A width of exactly 14 steps takes the next step up: 140 at a step of
    // 10 would give 14 lines.
    const std::pair<double, double> cases[] = { { 3499, 250 }, { 3500, 500 }, { 1000, 100 }, { 100, 10 },
        { 99, 10 }, { 30, 2.5 }, { 28, 2.5 }, { 27.9, 2 }, { 35, 5 }, { 14, 2 }, { 13.9, 1 }, { 10, 1 },
        { 139, 10 }, { 140, 20 }, { 141, 20 } };
    for (const auto& [width, step] : cases)
        EXPECT_DOUBLE_EQ(graph::WindowGridStep(width), step) << width;
}

TEST(ExtendRangeWithin, TakesOnlyPointsInsideTheWindow)
{
    const double xs[] = { 598, 600, 650, 700, 701, 660 };
    const double ys[] = { -50, 3, 0, 9, 100, std::numeric_limits<double>::quiet_NaN() };
    double lo = 1e300;
    double hi = -1e300;
    // Both ends of the window count as inside, since 3 lies at 600 and 9 at 700, and the NaN at
    // 660 is passed over. The flag decides about the 0 at 650: false takes it, true leaves it out,
    // so the lowest value becomes 3.
    graph::ExtendRangeWithin(xs, ys, 6, { 600, 700 }, false, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 9);

    lo = 1e300;
    hi = -1e300;
    graph::ExtendRangeWithin(xs, ys, 6, { 600, 700 }, true, lo, hi);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 9);
}

} // namespace
