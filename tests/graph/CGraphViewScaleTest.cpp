// The graph's ranges, steps, layout and data-to-pixel mapping.
#include "graph/CGraphView.h"

#include "graph/GraphGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A main graph: x 0 to 3499, curve 1 rising from 0 to 1000.
class MainGraphScale : public ::testing::Test {
protected:
    // x equals the index, so the x range ends at 3499, and dividing by 3499.0 brings the last
    // curve value to 1000. The point count comes first because values at indexes outside it are
    // ignored.
    void SetUp() override
    {
        view.resize(400, 300);
        view.SetPointCount(3500);
        for (int i = 0; i < 3500; ++i) {
            view.SetXValue(i, i);
            view.SetCurveValue(1, i, i * 1000.0 / 3499.0);
        }
    }

    CGraphView view;
};

TEST_F(MainGraphScale, AutoScaleFitsXExactlyAndPadsYByATenthEachWay)
{
    // The y data span 1000, so a tenth is 100 on each side. The steps come from cutting the range
    // to a multiple of five and dividing by ten: 3499 becomes 3495, then 349.5, and 1200 gives
    // 120.
    view.AutoScale(1);
    EXPECT_EQ(view.GetXMin(), 0.0);
    EXPECT_EQ(view.GetXMax(), 3499.0);
    EXPECT_DOUBLE_EQ(view.GetYMin(), -100.0);
    EXPECT_DOUBLE_EQ(view.GetYMax(), 1100.0);
    EXPECT_DOUBLE_EQ(view.GetXStep(), 349.5);
    EXPECT_DOUBLE_EQ(view.GetYStep(), 120.0);
}

TEST_F(MainGraphScale, AutoScaleWithoutFitOnlyRecomputesTheSteps)
{
    view.SetYRange(0.0, 7.3);
    view.AutoScale(0);
    EXPECT_EQ(view.GetXMin(), 0.0);
    EXPECT_EQ(view.GetXMax(), 0.0);
    EXPECT_EQ(view.GetYMax(), 7.3);
    // The x range is still empty, so neither step moves.
    EXPECT_EQ(view.GetYStep(), 10.0);

    // Fitting first gives x a non-empty range, so the second call can compute both steps: 7.3 is
    // cut to 7.0, a tenth of which is 0.7.
    view.AutoScale(1);
    view.SetYRange(0.0, 7.3);
    view.AutoScale(0);
    EXPECT_EQ(view.GetYMax(), 7.3);
    EXPECT_DOUBLE_EQ(view.GetYStep(), 0.7);
}

TEST_F(MainGraphScale, EqualValuesGiveARangeOfOne)
{
    // With lowest and highest both 5, the upper end becomes the lower plus one, without the
    // padding of a tenth.
    for (int i = 0; i < 3500; ++i)
        view.SetCurveValue(1, i, 5.0);
    view.AutoScale(1);
    EXPECT_EQ(view.GetYMin(), 5.0);
    EXPECT_EQ(view.GetYMax(), 6.0);
    EXPECT_DOUBLE_EQ(view.GetYStep(), 0.1);
}

TEST_F(MainGraphScale, OnlyVisibleCurvesWithBuffersCountInTheYRange)
{
    // This value gives curve 2 a buffer, so only its being hidden keeps -5000 out of the range.
    view.SetCurveValue(2, 0, -5000.0);
    view.SetCurveVisible(2, 0);
    double lo = 0.0;
    double hi = 0.0;
    view.GetYDataRange(lo, hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1000.0);

    // Curve 3 is visible but has never had a value.
    view.SetCurvesVisible(0, 0, 1, 0, 0);
    // With no curve taking part, the call overwrites the earlier 0 and 1000 with the empty-range
    // constants.
    view.GetYDataRange(lo, hi);
    EXPECT_EQ(lo, graph::kEmptyRangeLo);
    EXPECT_EQ(hi, graph::kEmptyRangeHi);
}

TEST_F(MainGraphScale, NotANumberTakesNoPartInTheDataRange)
{
    view.SetCurveValue(1, 7, std::numeric_limits<double>::quiet_NaN());
    double lo = 0.0;
    double hi = 0.0;
    view.GetYDataRange(lo, hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1000.0);
}

TEST_F(MainGraphScale, EmptyXRangeLeavesBothSteps)
{
    CGraphView empty;
    // A y range of 1200 would give a step of 120, yet the empty x range holds the y step at 10
    // too.
    empty.SetYRange(0.0, 1200.0);
    empty.ComputeGridSteps();
    EXPECT_EQ(empty.GetXStep(), 10.0);
    EXPECT_EQ(empty.GetYStep(), 10.0);
}

TEST_F(MainGraphScale, LayoutAndPixelOfAPointOnA400By300Area)
{
    view.AutoScale(1);
    view.RecalcLayout();
    EXPECT_EQ(view.GetOrigin(), QPoint(50, 268));
    EXPECT_EQ(view.GetXAxisEnd(), QPoint(390, 268));
    EXPECT_EQ(view.GetYAxisEnd(), QPoint(50, 32));
    EXPECT_DOUBLE_EQ(view.GetXScale(), 340.0 / 3499.0);
    EXPECT_DOUBLE_EQ(view.GetYScale(), 236.0 / 1200.0);
    // 97.17 and 19.67 pixels, truncated.
    EXPECT_EQ(view.DataToPoint(1000.0, 0.0), QPoint(147, 249));
    // Points are not held inside the plot area.
    EXPECT_EQ(view.DataToPoint(-1000.0, 0.0).x(), 50 - 97);
}

TEST_F(MainGraphScale, EmptyYRangeGivesScaleOneAndEmptyXRangeKeepsTheXScale)
{
    view.AutoScale(1);
    view.RecalcLayout();
    const double xScale = view.GetXScale();
    CGraphView flat;
    flat.resize(400, 300);
    flat.SetYRange(3.0, 3.0);
    flat.RecalcLayout();
    EXPECT_EQ(flat.GetYScale(), 1.0);
    EXPECT_EQ(flat.GetXScale(), 1.0);

    // The new margins take effect without another RecalcLayout: the width is now 400 - 5 - 5 =
    // 390.
    view.SetMargins(platform::Rect{5, 5, 5, 32}, 0);
    EXPECT_EQ(view.GetOrigin(), QPoint(5, 268));
    EXPECT_DOUBLE_EQ(view.GetXScale(), 390.0 / 3499.0);
    EXPECT_NE(view.GetXScale(), xScale);
}

TEST_F(MainGraphScale, HugeAndNonFiniteValuesMapWithinTheBound)
{
    view.AutoScale(1);
    view.RecalcLayout();
    // The bound applies to the distance from the origin, not to the final coordinate.
    const int top = view.GetOrigin().y() - graph::kMaxPixelDistance;
    EXPECT_EQ(view.DataToPoint(10.0, 1e300).y(), top);
    EXPECT_EQ(view.DataToPoint(10.0, std::numeric_limits<double>::infinity()).y(), top);
    EXPECT_EQ(view.DataToPoint(-std::numeric_limits<double>::infinity(), 0.0).x(),
              view.GetOrigin().x() - graph::kMaxPixelDistance);
}

} // namespace
