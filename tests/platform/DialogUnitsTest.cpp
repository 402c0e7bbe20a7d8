/*
 * Checks the conversion of template rectangles to pixels, at a quarter of the horizontal and an
 * eighth of the vertical base unit per dialog unit, and the measuring of those base units from a
 * font.
 */
#include "platform/DialogUnits.h"

#include "platform/Text.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The pixel rectangle holds edges, not sizes: right is left plus the rounded width. In the last
// case -1 * 6 / 4 is -1.5, rounded to -2, and the width is 6, so right is 4; rounding the right
// edge itself, 4.5, would give 5.
struct UnitsCase {
    int x, y, cx, cy;
    platform::DialogBaseUnits base;
    platform::Rect pixels;
};

// Each of position and size is rounded to the nearest pixel on its own, halves
// away from zero.
const UnitsCase kUnitsCases[] = {
    {395, 92, 53, 10, {7, 13}, {691, 150, 784, 166}},
    {1, 1, 2, 2, {6, 12}, {2, 2, 5, 5}},
    {0, 0, 502, 456, {7, 13}, {0, 0, 879, 741}},
    {-1, -1, 4, 8, {6, 12}, {-2, -2, 4, 10}},
};

TEST(DialogUnits, TemplateRectanglesBecomePixels)
{
    for (const UnitsCase& c : kUnitsCases) {
        const platform::Rect r = platform::DialogRectToPixels(c.x, c.y, c.cx, c.cy, c.base);
        EXPECT_EQ(r.left, c.pixels.left) << c.x;
        EXPECT_EQ(r.top, c.pixels.top) << c.y;
        EXPECT_EQ(r.right, c.pixels.right) << c.cx;
        EXPECT_EQ(r.bottom, c.pixels.bottom) << c.cy;
    }
}

TEST(DialogUnits, BaseUnitsAreTheAverageLetterWidthAndTheFontHeight)
{
    QFont font(platform::FromCP932("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    const double averageLetter
        = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;

    const platform::DialogBaseUnits base = platform::BaseUnitsOf(font);
    // The horizontal unit is a whole number, so it may differ from the average over the 52 letters
    // by up to half a pixel, while the height must match exactly.
    EXPECT_NEAR(base.x, averageLetter, 0.5);
    EXPECT_EQ(base.y, metrics.height());
}

} // namespace
