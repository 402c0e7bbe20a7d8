// The graph's state: point buffers, index bounds, texts and defaults.
#include "graph/CGraphView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// values must hold at least count numbers. A NaN counts as non-zero, and a count of zero gives
// true without reading anything.
bool AllZero(const double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (values[i] != 0.0)
            return false;
    }
    return true;
}

TEST(GraphStateTest, NewViewHasTheDefaults)
{
    CGraphView view;
    EXPECT_EQ(view.GetPointCount(), 0);
    EXPECT_EQ(view.GetXValues(), nullptr);
    EXPECT_EQ(view.GetXStep(), 10.0);
    EXPECT_EQ(view.GetYStep(), 10.0);
    EXPECT_EQ(view.GetXScale(), 1.0);
    EXPECT_EQ(view.GetYScale(), 1.0);
    // Unset texts read as empty strings, not null, which EXPECT_STREQ tells apart.
    EXPECT_STREQ(view.GetXTitle(), "");
    EXPECT_STREQ(view.GetWarningText(), "");
}

TEST(GraphStateTest, PointCountAllocatesXAndCurveOneOnly)
{
    CGraphView view;
    view.SetPointCount(3500);
    EXPECT_EQ(view.GetPointCount(), 3500);
    // Asserting here ends the test before AllZero would read through a null pointer.
    ASSERT_NE(view.GetXValues(), nullptr);
    ASSERT_NE(view.GetCurveValues(1), nullptr);
    EXPECT_TRUE(AllZero(view.GetXValues(), 3500));
    EXPECT_TRUE(AllZero(view.GetCurveValues(1), 3500));
    for (int curve = 2; curve <= 4; ++curve)
        EXPECT_EQ(view.GetCurveValues(curve), nullptr) << curve;
}

TEST(GraphStateTest, SameOrSmallerCountKeepsBuffersAndValuesLargerCountStartsAfresh)
{
    CGraphView view;
    view.SetPointCount(700);
    view.SetXValue(699, 899.0);
    view.SetCurveValue(1, 5, 2.5);
    // Curve 3 gets its buffer here, sized for 700 points, which the later check at index 650
    // relies on.
    view.SetCurveValue(3, 650, 7.0);
    const double* x = view.GetXValues();

    view.SetPointCount(700);
    EXPECT_EQ(view.GetXValues(), x);
    EXPECT_EQ(view.GetXValues()[699], 899.0);

    // Shrinking lowers only the count. The 700-value buffers stay, so index 650 can still be read
    // through the pointer although it lies past the new count.
    view.SetPointCount(240);
    EXPECT_EQ(view.GetPointCount(), 240);
    EXPECT_EQ(view.GetXValues(), x);
    EXPECT_EQ(view.GetCurveValues(1)[5], 2.5);
    EXPECT_EQ(view.GetCurveValues(3)[650], 7.0);

    // Growth is judged against the current count of 240, not against the 700 values once
    // allocated. So returning to 700 clears x and curve 1 and drops curve 3 until its next value.
    view.SetPointCount(700);
    EXPECT_EQ(view.GetPointCount(), 700);
    ASSERT_NE(view.GetXValues(), nullptr);
    EXPECT_TRUE(AllZero(view.GetXValues(), 700));
    EXPECT_TRUE(AllZero(view.GetCurveValues(1), 700));
    EXPECT_EQ(view.GetCurveValues(3), nullptr);
}

TEST(GraphStateTest, FreeBuffersReleasesEverything)
{
    CGraphView view;
    view.SetPointCount(10);
    // Gives a curve other than the first a buffer, so the release is checked for one made on
    // demand as well.
    view.SetCurveValue(4, 1, 1.0);
    view.FreeBuffers();
    EXPECT_EQ(view.GetPointCount(), 0);
    EXPECT_EQ(view.GetXValues(), nullptr);
    for (int curve = 1; curve <= 4; ++curve)
        EXPECT_EQ(view.GetCurveValues(curve), nullptr) << curve;
}

TEST(GraphStateTest, CurveBufferIsMadeAtTheFirstValueWithinBounds)
{
    CGraphView view;
    view.SetPointCount(240);
    // One value makes a buffer for all 240 points, with every other element zero.
    view.SetCurveValue(3, 10, 5.0);
    ASSERT_NE(view.GetCurveValues(3), nullptr);
    EXPECT_EQ(view.GetCurveValues(3)[10], 5.0);
    EXPECT_EQ(view.GetCurveValues(3)[9], 0.0);
    EXPECT_EQ(view.GetCurveValues(3)[239], 0.0);
}

TEST(GraphStateTest, IndexesAndCurvesOutsideTheirBoundsAreIgnored)
{
    CGraphView view;
    view.SetPointCount(240);
    // The last valid index is 239. The index is checked before a buffer is made, so these three
    // calls leave curve 2 without one.
    view.SetCurveValue(2, 240, 5.0);
    view.SetCurveValue(2, -1, 5.0);
    view.SetCurveValue(2, 1 << 30, 5.0);
    EXPECT_EQ(view.GetCurveValues(2), nullptr);
    // Curves are numbered 1 to 4. The zeros in curve 1 show that numbers 0 and 5 are not
    // redirected to it.
    view.SetCurveValue(0, 1, 5.0);
    view.SetCurveValue(5, 1, 5.0);
    EXPECT_TRUE(AllZero(view.GetCurveValues(1), 240));

    view.SetXValue(-1, 9.0);
    view.SetXValue(240, 9.0);
    EXPECT_TRUE(AllZero(view.GetXValues(), 240));

    // Without points nothing is stored and nothing is allocated.
    CGraphView empty;
    empty.SetXValue(0, 1.0);
    empty.SetCurveValue(1, 0, 1.0);
    EXPECT_EQ(empty.GetXValues(), nullptr);
    EXPECT_EQ(empty.GetCurveValues(1), nullptr);
}

TEST(GraphStateTest, NegativeCountIsAnEmptyCount)
{
    CGraphView view;
    // The count is stored as 0, not -5, so the writes below find no valid index.
    view.SetPointCount(-5);
    EXPECT_EQ(view.GetPointCount(), 0);
    view.SetXValue(0, 1.0);
    view.SetCurveValue(1, 0, 1.0);
    EXPECT_EQ(view.GetPointCount(), 0);
}

TEST(GraphStateTest, AxisTitlesKeepAtMostTheirFirst63Bytes)
{
    CGraphView view;
    const std::string bytes63(63, 'a');
    view.SetXTitle(bytes63.c_str());
    EXPECT_EQ(view.GetXTitle(), bytes63);

    // Of these 70 bytes the last seven are dropped. 63 bytes, as above, is the longest title kept
    // whole.
    const std::string bytes70 = std::string(63, 'b') + "cdefghi";
    view.SetYTitle(bytes70.c_str());
    EXPECT_EQ(std::string(view.GetYTitle()), std::string(63, 'b'));

    // Null clears the title set earlier instead of leaving it in place.
    view.SetXTitle(nullptr);
    EXPECT_STREQ(view.GetXTitle(), "");
}

TEST(GraphStateTest, NullTextsAreEmptyAndBoundsAreChecked)
{
    CGraphView view;
    // The literal is split before the 1 because a hex escape takes in every hex digit that follows
    // it.
    view.SetLegendText(2, "\x82\xbb\x82\xcc" "1");
    view.SetLegendText(2, nullptr);
    EXPECT_STREQ(view.GetLegendText(2), "");
    // An index out of bounds is ignored when setting, and reading it gives an empty string, not
    // null.
    view.SetLegendText(5, "x");
    EXPECT_STREQ(view.GetLegendText(5), "");

    view.SetNoteText(1, "note");
    EXPECT_STREQ(view.GetNoteText(1), "note");
    view.SetNoteText(1, nullptr);
    EXPECT_STREQ(view.GetNoteText(1), "");
    view.SetNoteText(3, "x");
    EXPECT_STREQ(view.GetNoteText(3), "");

    // A text is set first so that the empty result comes from the null and not from the default.
    view.SetWarningText("w");
    view.SetWarningText(nullptr);
    EXPECT_STREQ(view.GetWarningText(), "");
}

} // namespace
