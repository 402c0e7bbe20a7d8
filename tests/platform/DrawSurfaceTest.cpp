// The drawing surface: dash patterns, the pixels of lines for every pen and
// direction, rectangles, clipping and texts in rectangles, read back from the
// pixels of an image.
#include "platform/DrawSurface.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::DrawSurface;
using platform::HAlign;
using platform::MakeColor;
using platform::Pen;
using platform::Rect;
using platform::VAlign;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

QImage Blank(int width, int height, QRgb fill = kWhite)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Whether step i of a line is drawn under a dash pattern (on, off, on, ...
// in pixels; empty for solid), which runs on from line to line.
bool DashOn(const std::vector<int>& pattern, int step)
{
    int period = 0;
    for (int length : pattern)
        period += length;
    if (period == 0)
        return true;
    int position = step % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (position < pattern[i])
            return i % 2 == 0;
        position -= pattern[i];
    }
    return false;
}

struct DashCase {
    int style;
    std::vector<int> pattern; // on, off, on, ... in pixels; empty for solid
};

class PenStyleTest : public ::testing::TestWithParam<DashCase> { };

// A horizontal line then a vertical one in one polyline: the dashes run on
// across the corner, and neither the last point nor anything past it is drawn.
TEST_P(PenStyleTest, DashesRunInPixelsAcrossPolylineSegments)
{
    const DashCase& c = GetParam();
    const platform::Color color = MakeColor(0x12, 0x34, 0x56);
    QImage image = Blank(80, 40);
    {
        DrawSurface dc(&image);
        const Pen pen(c.style, 1, color);
        dc.SelectPen(pen);
        const QPoint points[] = { { 2, 3 }, { 62, 3 }, { 62, 33 } };
        dc.Polyline(points, 3);
    }
    int step = 0;
    for (int x = 2; x < 62; ++x, ++step)
        EXPECT_EQ(image.pixel(x, 3) == qRgb(0x12, 0x34, 0x56), DashOn(c.pattern, step)) << "x " << x;
    for (int y = 3; y < 33; ++y, ++step)
        EXPECT_EQ(image.pixel(62, y) == qRgb(0x12, 0x34, 0x56), DashOn(c.pattern, step)) << "y " << y;
    EXPECT_EQ(image.pixel(62, 33), kWhite);
    EXPECT_EQ(image.pixel(63, 3), kWhite);
}

INSTANTIATE_TEST_SUITE_P(FiveStyles, PenStyleTest,
    ::testing::Values(DashCase { platform::PenSolid, {} }, DashCase { platform::PenDash, { 18, 6 } },
        DashCase { platform::PenDot, { 3, 3 } }, DashCase { platform::PenDashDot, { 9, 6, 3, 6 } },
        DashCase { platform::PenDashDotDot, { 9, 3, 3, 3, 3, 3 } }, DashCase { 7, {} }));

struct LinePen {
    const char* name;
    int style;
    int width;
    std::vector<int> pattern; // on, off, on, ... in pixels; empty for solid
};

// The pixels a pen must set, built step by step: step i of a line from a in
// the unit direction u lies at a + i u; a w-pixel pen covers, across the
// longer axis, the w pixels from w/2 before it; dashes count every step.
class ExpectedLines {
public:
    ExpectedLines(const LinePen& pen, QSize size)
        : m_pen(pen)
        , m_image(Blank(size.width(), size.height()))
    {
    }

    // The line from a to b, which must run along one of the eight directions.
    void Add(QPoint a, QPoint b)
    {
        const QPoint d = b - a;
        const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
        const QPoint u(d.x() / steps, d.y() / steps);
        const bool alongX = u.x() != 0;
        for (int i = 0; i < steps; ++i, ++m_step) {
            if (!DashOn(m_pen.pattern, m_step))
                continue;
            const QPoint p = a + i * u;
            for (int k = 0; k < m_pen.width; ++k) {
                const int across = k - m_pen.width / 2;
                m_image.setPixel(alongX ? p + QPoint(0, across) : p + QPoint(across, 0), kBlack);
            }
        }
    }

    const QImage& Image() const { return m_image; }

private:
    const LinePen& m_pen;
    QImage m_image;
    int m_step = 0;
};

void ExpectSamePixels(const QImage& actual, const QImage& expected, const std::string& what)
{
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ADD_FAILURE() << what << ": pixel " << x << "," << y << " is "
                              << (actual.pixel(x, y) == kBlack ? "set" : "clear");
                return;
            }
        }
    }
}

class LinePixelsTest : public ::testing::TestWithParam<LinePen> { };

// A line from a to b sets a and stops short of b whichever way it runs, for
// every pen; so does each segment of a polyline that falls, rises and turns
// back, with the dashes running on across its corners.
TEST_P(LinePixelsTest, FromTheStartUpToButNotIncludingTheEnd)
{
    const LinePen& pen = GetParam();
    const Pen drawn(pen.style, pen.width, MakeColor(0, 0, 0));
    const QSize size(64, 64);
    const QPoint centre(32, 32);
    const QPoint directions[]
        = { { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 }, { -1, 0 }, { -1, -1 }, { 0, -1 }, { 1, -1 } };
    for (QPoint u : directions) {
        QImage image = Blank(size.width(), size.height());
        {
            DrawSurface dc(&image);
            dc.SelectPen(drawn);
            dc.Line(centre, centre + 25 * u);
        }
        ExpectedLines expected(pen, size);
        expected.Add(centre, centre + 25 * u);
        ExpectSamePixels(
            image, expected.Image(), "direction " + std::to_string(u.x()) + "," + std::to_string(u.y()));
    }

    // Down to a valley, up, right, down, back left and up again.
    const QPoint points[]
        = { { 4, 10 }, { 20, 26 }, { 36, 10 }, { 50, 10 }, { 50, 40 }, { 30, 40 }, { 30, 30 } };
    QImage image = Blank(size.width(), size.height());
    {
        DrawSurface dc(&image);
        dc.SelectPen(drawn);
        dc.Polyline(points, 7);
    }
    ExpectedLines expected(pen, size);
    for (int i = 1; i < 7; ++i)
        expected.Add(points[i - 1], points[i]);
    ExpectSamePixels(image, expected.Image(), "polyline");
}

INSTANTIATE_TEST_SUITE_P(SolidDashedDotted, LinePixelsTest,
    ::testing::Values(LinePen { "Solid1", platform::PenSolid, 1, {} },
        LinePen { "Solid2", platform::PenSolid, 2, {} }, LinePen { "Dash1", platform::PenDash, 1, { 18, 6 } },
        LinePen { "Dash2", platform::PenDash, 2, { 18, 6 } },
        LinePen { "Dot1", platform::PenDot, 1, { 3, 3 } }, LinePen { "Dot2", platform::PenDot, 2, { 3, 3 } }),
    [](const ::testing::TestParamInfo<LinePen>& testCase) { return testCase.param.name; });

// Lines off the eight directions: one pixel per step along the longer axis,
// the start set, the end not.
TEST(DrawSurfaceTest, SlopedLinesSetOnePixelPerStepAndStopShortOfTheirEnd)
{
    const QPoint ends[][2] = { { { 5, 5 }, { 12, 8 } }, { { 12, 8 }, { 5, 5 } }, { { 20, 3 }, { 17, 15 } },
        { { 17, 15 }, { 20, 3 } } };
    for (const auto& line : ends) {
        QImage image = Blank(30, 30);
        {
            DrawSurface dc(&image);
            dc.Line(line[0], line[1]);
        }
        const QPoint d = line[1] - line[0];
        const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
        EXPECT_EQ(image.pixel(line[0]), kBlack);
        EXPECT_EQ(image.pixel(line[1]), kWhite);
        int set = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x)
                set += image.pixel(x, y) == kBlack;
        }
        EXPECT_EQ(set, steps) << line[0].x() << "," << line[0].y();
    }
}

TEST(DrawSurfaceTest, RectangleFillsWithTheBrushAndOutlinesInsideItsEdges)
{
    QImage image = Blank(20, 20, kGrey);
    {
        DrawSurface dc(&image);
        const Pen pen(platform::PenSolid, 1, MakeColor(255, 0, 0));
        dc.SelectPen(pen);
        dc.SelectBrush(MakeColor(0, 0, 255));
        dc.Rectangle(Rect { 2, 3, 12, 15 });
    }
    EXPECT_EQ(image.pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(11, 3), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(2, 14), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(11, 14), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(6, 8), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(12, 8), kGrey);
    EXPECT_EQ(image.pixel(6, 15), kGrey);
}

TEST(DrawSurfaceTest, ClippingKeepsEverythingOutsideTheRectangle)
{
    QImage image = Blank(30, 30);
    {
        DrawSurface dc(&image);
        dc.SetClipRect(Rect { 5, 5, 20, 20 });
        dc.SelectFont(platform::Font(12, platform::FontBlack, true, "ＭＳ ゴシック"));
        dc.DrawText(platform::CP932Text("WWWWWW"), Rect { 0, 0, 30, 30 }, HAlign::Left, VAlign::Top);
        // After the text, whose opaque cell would cover it.
        dc.Line(QPoint(0, 10), QPoint(30, 10));
    }
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (x < 5 || x >= 20 || y < 5 || y >= 20) {
                EXPECT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(image.pixel(5, 10), kBlack);
    EXPECT_EQ(image.pixel(19, 10), kBlack);
}

struct TextCase {
    const char* name;
    Rect rect;
    HAlign hAlign;
    VAlign vAlign;
    platform::BkMode bkMode;
};

class TextPlacementTest : public ::testing::TestWithParam<TextCase> { };

// On a grey image, the opaque cell shows exactly where the text went: the
// text's own cell, placed by the alignments, cut at the rectangle.
TEST_P(TextPlacementTest, CellLiesWhereTheAlignmentPutsItAndIsCutAtTheRectangle)
{
    const TextCase& c = GetParam();
    const platform::CP932Text text("Ab0");
    const platform::Font font(12, platform::FontNormal, true, "ＭＳ ゴシック");
    QImage image = Blank(120, 60, kGrey);
    QSize size;
    {
        DrawSurface dc(&image);
        dc.SelectFont(font);
        dc.SetBkMode(c.bkMode);
        size = dc.MeasureText(text);
        dc.DrawText(text, c.rect, c.hAlign, c.vAlign);
    }
    ASSERT_GT(size.width(), 0);
    int x = c.rect.left;
    if (c.hAlign == HAlign::Right)
        x = c.rect.right - size.width();
    else if (c.hAlign == HAlign::Center)
        x = c.rect.left + (c.rect.Width() - size.width()) / 2;
    const int y = c.vAlign == VAlign::Top ? c.rect.top : c.rect.bottom - size.height();
    const QRect cell = QRect(QPoint(x, y), size) & c.rect.ToQRect();

    int glyphPixels = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            const QRgb pixel = image.pixel(px, py);
            const bool inCell = cell.contains(px, py);
            if (!inCell) {
                EXPECT_EQ(pixel, kGrey) << px << "," << py;
            } else if (c.bkMode == platform::BkMode::Opaque) {
                EXPECT_TRUE(pixel == kWhite || pixel == kBlack) << px << "," << py;
            } else {
                EXPECT_TRUE(pixel == kGrey || pixel == kBlack) << px << "," << py;
            }
            glyphPixels += pixel == kBlack;
        }
    }
    EXPECT_GT(glyphPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextPlacementTest,
    ::testing::Values(
        TextCase { "LeftTop", Rect { 10, 5, 100, 40 }, HAlign::Left, VAlign::Top, platform::BkMode::Opaque },
        TextCase { "CenterBottom", Rect { 10, 5, 101, 40 }, HAlign::Center, VAlign::Bottom,
            platform::BkMode::Opaque },
        TextCase {
            "RightBottom", Rect { 10, 5, 100, 40 }, HAlign::Right, VAlign::Bottom, platform::BkMode::Opaque },
        TextCase { "CutLeftAndRight", Rect { 30, 10, 36, 40 }, HAlign::Center, VAlign::Bottom,
            platform::BkMode::Opaque },
        TextCase {
            "CutAtTheTop", Rect { 10, 20, 100, 27 }, HAlign::Left, VAlign::Bottom, platform::BkMode::Opaque },
        TextCase { "Transparent", Rect { 10, 5, 100, 40 }, HAlign::Left, VAlign::Top,
            platform::BkMode::Transparent }),
    [](const ::testing::TestParamInfo<TextCase>& testCase) { return testCase.param.name; });

// The legends line up by padding with full-width and ASCII spaces, which
// needs a full-width character to be exactly two half-width ones.
TEST(DrawSurfaceTest, GothicFaceIsFixedPitchWithDoubleWidthFullWidthCharacters)
{
    const platform::Font font(12, platform::FontBlack, true, "ＭＳ ゴシック");
    QImage image = Blank(10, 10);
    DrawSurface dc(&image);
    dc.SelectFont(font);
    const int halfWidth = dc.MeasureText(platform::CP932Text("A")).width();
    EXPECT_GT(halfWidth, 0);
    EXPECT_EQ(dc.MeasureText(platform::CP932Text("i ")).width(), 2 * halfWidth);
    EXPECT_EQ(dc.MeasureText(platform::CP932Text("測　")).width(), 4 * halfWidth);
    EXPECT_EQ(dc.MeasureText(platform::CP932Text("その1：測定　　　 ")).width(), 18 * halfWidth);
}

// The heavy weight thickens strokes sideways only: the bar and the dot of a
// full-width exclamation mark keep an empty row between them.
TEST(DrawSurfaceTest, HeavyGothicKeepsTheBarAndTheDotOfAnExclamationMarkApart)
{
    const platform::Font font(12, platform::FontBlack, true, "ＭＳ ゴシック");
    QImage image = Blank(20, 20);
    {
        DrawSurface dc(&image);
        dc.SelectFont(font);
        dc.DrawText(platform::CP932Text("！"), Rect { 2, 2, 18, 18 }, HAlign::Left, VAlign::Top);
    }
    std::vector<bool> inked;
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width(); ++x)
            any = any || image.pixel(x, y) == kBlack;
        inked.push_back(any);
    }
    const auto first = std::find(inked.begin(), inked.end(), true);
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    ASSERT_LT(first, last);
    EXPECT_NE(std::find(first, last, false), last);
}

} // namespace
