// Drawing the graph: grid, labels, zero line, curves, legend, notes, titles,
// read from the pixels of a rendered image at the template's size.
#include "GraphPicture.h"

#include "graph/GraphFonts.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

namespace {

using graph_test::CountPixels;
using graph_test::Rgb;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrid = qRgb(172, 172, 172);

const platform::Color kBlue = platform::MakeColor(0, 0, 255);
const platform::Color kGreen = platform::MakeColor(0, 160, 0);
const platform::Color kRed = platform::MakeColor(255, 0, 0);
const platform::Color kMagenta = platform::MakeColor(200, 0, 200);

const char* const kLegend1 = "その1：測定　　　 ";
const char* const kLegend3 = "その2：測定　　　 ";

class MainGraphPicture : public graph_test::GraphPicture {
protected:
    // x 0 to 3499 with step 250, y -100 to 1100 with step 120, no curves.
    void FillGrid()
    {
        Fill(0, 3500, -100.0, 1100.0, { 0.0, 1000.0, 0.0, 0.0 });
        view.SetXGridStep(250.0);
        view.SetCurvesVisible(0, 0, 0, 0, 0);
    }

    int XOf(double v) const
    {
        return view.GetOrigin().x() + static_cast<int>((v - view.GetXMin()) * view.GetXScale());
    }
    int YOf(double v) const
    {
        return view.GetOrigin().y() - static_cast<int>((v - view.GetYMin()) * view.GetYScale());
    }
};

TEST_F(MainGraphPicture, GridLinesLieAtTheComputedPixelsWithATwoPixelZeroLine)
{
    FillGrid();
    const QImage image = Render();
    ASSERT_DOUBLE_EQ(view.GetYStep(), 120.0);
    const QPoint o = view.GetOrigin();
    const QPoint xe = view.GetXAxisEnd();
    const QPoint ye = view.GetYAxisEnd();

    std::set<int> columns;
    for (int v = 250; v <= 3250; v += 250)
        columns.insert(XOf(v));
    std::set<int> rows;
    for (int v = 120; v <= 1080; v += 120)
        rows.insert(YOf(v));
    const int zero = YOf(0.0);

    // Along the top row of the plot area: exactly the 13 vertical lines.
    const int topRow = ye.y() + 1;
    ASSERT_EQ(rows.count(topRow), 0u);
    for (int x = o.x() + 1; x < xe.x(); ++x)
        EXPECT_EQ(image.pixel(x, topRow), columns.count(x) ? kGrid : kWhite) << "x " << x;

    // Down a column right of the last vertical line: the horizontal lines,
    // the zero line over the grid line at 0 two pixels high.
    const int column = xe.x() - 1;
    ASSERT_LT(*columns.rbegin(), column);
    for (int y = ye.y() + 1; y < o.y(); ++y) {
        QRgb expected = kWhite;
        if (y == zero || y == zero - 1)
            expected = kBlack;
        else if (rows.count(y))
            expected = kGrid;
        EXPECT_EQ(image.pixel(column, y), expected) << "y " << y;
    }
    // Lines stop short of the axis end: the vertical ones, drawn upwards
    // from the x axis, cover its row and leave the top row of the plot.
    EXPECT_EQ(image.pixel(xe.x(), *rows.begin()), kWhite);
    for (int x : columns) {
        EXPECT_EQ(image.pixel(x, o.y()), kGrid) << "x " << x;
        EXPECT_EQ(image.pixel(x, ye.y()), kWhite) << "x " << x;
    }
}

// The point mark is an X of 5 by 5 pixels centred on its point, both strokes
// alike; here it sits on a flat solid curve.
TEST_F(MainGraphPicture, PointMarkIsASymmetricFiveByFiveCross)
{
    Fill(0, 3, -100.0, 1100.0, { 500.0, 0.0, 0.0, 0.0 });
    view.SetCurvesVisible(1, 0, 0, 0, 0);
    view.SetCurveColor(1, kBlue);
    view.SetPointMarks(1);
    const QImage image = Render();
    const QPoint p(XOf(1), YOf(500.0));
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const bool onCross = std::abs(dx) <= 2 && (dx == dy || dx == -dy);
            const bool onCurve = dy == 0;
            EXPECT_EQ(image.pixel(p.x() + dx, p.y() + dy) == Rgb(kBlue), onCross || onCurve)
                << dx << "," << dy;
        }
    }
}

// At a device pixel ratio of 2 every logical pixel of the frame, the axes,
// the grid, the zero line and a curve covers 2 x 2 device pixels of the same
// colour as at ratio 1; the labels are drawn at the device's resolution.
TEST_F(MainGraphPicture, AtPixelRatioTwoLinesKeepTheirLogicalPixelsAndTextsAreSharp)
{
    FillGrid();
    view.SetCurvesVisible(1, 0, 0, 0, 0);
    view.SetCurveColor(1, kBlue);
    for (int i = 0; i < 3500; ++i)
        view.SetCurveValue(1, i, 300.0 + 0.2 * i);
    const QImage single = Render(1);
    const QImage twice = Render(2);
    ASSERT_EQ(twice.size(), m_size * 2);
    const QPoint o = view.GetOrigin();
    const QPoint xe = view.GetXAxisEnd();
    const QPoint ye = view.GetYAxisEnd();

    const auto expectBlock = [&](int x, int y) {
        const QRgb pixel = single.pixel(x, y);
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx)
                ASSERT_EQ(twice.pixel(2 * x + dx, 2 * y + dy), pixel) << "logical " << x << "," << y;
        }
    };
    // Down a column right of the last vertical line (grid rows, zero line,
    // curve) and one through a point of the curve, along the top row of the
    // plot (grid columns), the frame and the y axis.
    for (int y = 0; y < m_size.height(); ++y) {
        expectBlock(xe.x() - 1, y);
        expectBlock(0, y);
        expectBlock(o.x(), y);
    }
    for (int y = ye.y(); y <= o.y(); ++y)
        expectBlock(XOf(3000), y);
    for (int x = o.x(); x < m_size.width(); ++x) {
        expectBlock(x, ye.y() + 1);
        expectBlock(x, 0);
    }
    EXPECT_EQ(single.pixel(XOf(3000), YOf(900.0)), Rgb(kBlue));
    EXPECT_EQ(single.pixel(XOf(250), ye.y() + 1), kGrid);

    // A y label: drawn at device resolution, it has device pixels that a
    // 2 x 2 blow-up could not give.
    const int y = YOf(120.0);
    int splitBlocks = 0;
    for (int ly = y - 8; ly < y + 8; ++ly) {
        for (int lx = 0; lx < o.x(); ++lx) {
            const QRgb corner = twice.pixel(2 * lx, 2 * ly);
            splitBlocks += twice.pixel(2 * lx + 1, 2 * ly) != corner
                || twice.pixel(2 * lx, 2 * ly + 1) != corner || twice.pixel(2 * lx + 1, 2 * ly + 1) != corner;
        }
    }
    EXPECT_GT(splitBlocks, 0);
}

// Far more grid positions than pixels, as a step left from an earlier fit
// gives: every pixel row and column of the plot gets its line, and the
// label of the last position on the top row stands whole.
TEST_F(MainGraphPicture, DenseGridCoversEveryPixelRowAndColumn)
{
    // Fitted to 0..0.01 the y step is 0.001: 100000 positions on 0..100.
    Fill(0, 3500, 0.0, 100.0, { 0.0, 0.01, 0.0, 0.0 });
    ASSERT_DOUBLE_EQ(view.GetYStep(), 0.001);
    view.SetCurvesVisible(0, 0, 0, 0, 0);
    view.SetXGridStep(3499.0 / 20000.0);
    const QImage image = Render();
    const QPoint o = view.GetOrigin();
    const QPoint xe = view.GetXAxisEnd();
    const QPoint ye = view.GetYAxisEnd();
    for (int y = ye.y() + 1; y <= o.y(); ++y)
        EXPECT_EQ(image.pixel(xe.x() - 1, y), kGrid) << "y " << y;
    for (int x = o.x() + 1; x < xe.x(); ++x)
        EXPECT_EQ(image.pixel(x, ye.y() + 1), kGrid) << "x " << x;

    const platform::Font& font = *graph::SharedTickLabelFont();
    const int h = font.Metrics().height();
    const int w = font.Metrics().horizontalAdvance(QStringLiteral("100.00"));
    const int top = ye.y() + 1;
    const platform::Rect rect { 4, top - h / 2 - 2, 4 + w, top + h / 2 + 2 };
    const QImage alone = graph_test::TextAlone(m_size, font, "100.00", rect, platform::HAlign::Right);
    EXPECT_TRUE(graph_test::SamePixels(image, alone, rect.ToQRect()));
    EXPECT_GT(CountPixels(image, QRect(o.x(), o.y() + 1, xe.x() - o.x(), h + 2), kBlack), 0);
}

TEST_F(MainGraphPicture, OnlyEvenVerticalLinesCarryTheirValueAndEveryHorizontalLineItsOwn)
{
    FillGrid();
    const QImage image = Render();
    const platform::Font& font = *graph::SharedTickLabelFont();
    const int h = font.Metrics().height();
    const platform::Rect client = { 0, 0, m_size.width(), m_size.height() };
    const int bottom = std::min(client.bottom - 2, view.GetOrigin().y() + h + 2);

    const auto labelOf = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%4.2f", v);
        return std::string(text);
    };
    int number = 0;
    for (int v = 250; v <= 3250; v += 250) {
        ++number;
        const std::string label = labelOf(v);
        const int w = font.Metrics().horizontalAdvance(QString::fromStdString(label));
        const int x = XOf(v);
        const platform::Rect rect { x - w / 2 - 2, bottom - h, x + w / 2 + 2, bottom };
        if (number % 2 == 0) {
            const QImage alone
                = graph_test::TextAlone(m_size, font, label.c_str(), rect, platform::HAlign::Center);
            EXPECT_TRUE(graph_test::SamePixels(image, alone, rect.ToQRect())) << label;
            EXPECT_GT(CountPixels(image, rect.ToQRect(), kBlack), 0) << label;
        } else {
            // The neighbours' labels reach into this one's rectangle at this
            // width; the middle of it, where its digits would stand, is blank.
            const QRect middle(x - 5, bottom - h, 11, h);
            EXPECT_EQ(CountPixels(image, middle, kBlack), 0) << label;
        }
    }
    for (double v : { 0.0, 120.0, 1080.0 }) {
        const std::string label = labelOf(v);
        const int w = font.Metrics().horizontalAdvance(QString::fromStdString(label));
        const int y = YOf(v);
        const platform::Rect rect { client.left + 4, y - h / 2 - 2, client.left + 4 + w, y + h / 2 + 2 };
        const QImage alone
            = graph_test::TextAlone(m_size, font, label.c_str(), rect, platform::HAlign::Right);
        EXPECT_TRUE(graph_test::SamePixels(image, alone, rect.ToQRect())) << label;
    }
}

TEST_F(MainGraphPicture, CurvesAreDrawnInTheirColourAndDottedOnesReallyDotted)
{
    Fill(0, 3500, -100.0, 1100.0, { 500.0, 0.0, 200.0, 0.0 });
    view.SetCurvesVisible(1, 0, 1, 0, 0);
    view.SetCurveColor(1, kBlue);
    view.SetCurveStyle(1, platform::PenDot);
    view.SetCurveColor(3, kRed);
    view.SetCurveStyle(3, platform::PenSolid);
    const QImage image = Render();
    const int first = view.GetOrigin().x();
    const int last = XOf(3499);

    const int dotted = YOf(500.0);
    const int solid = YOf(200.0);
    for (int x = first; x < last; ++x) {
        EXPECT_EQ(image.pixel(x, dotted) == Rgb(kBlue), (x - first) % 6 < 3) << "x " << x;
        EXPECT_EQ(image.pixel(x, solid), Rgb(kRed)) << "x " << x;
    }
    EXPECT_NE(image.pixel(last, solid), Rgb(kRed));
}

TEST_F(MainGraphPicture, SkippedPointsJoinTheirNeighbours)
{
    Fill(0, 3500, -100.0, 1100.0, { 500.0, 0.0, 0.0, 0.0 });
    view.SetCurvesVisible(1, 0, 0, 0, 0);
    view.SetCurveColor(1, kBlue);
    // Outside the x range, and not a number: both left out, no spike.
    view.SetXValue(1000, 5000.0);
    view.SetCurveValue(1, 1000, 1000.0);
    view.SetCurveValue(1, 2000, std::numeric_limits<double>::quiet_NaN());
    const QImage image = Render();
    const int y = YOf(500.0);
    for (int x = view.GetOrigin().x(); x < XOf(3499); ++x)
        EXPECT_EQ(image.pixel(x, y), Rgb(kBlue)) << "x " << x;
    for (int point : { 1000, 2000 }) {
        const QRect column(XOf(point), 0, 1, m_size.height());
        EXPECT_EQ(CountPixels(image, column, Rgb(kBlue)), 1) << point;
    }
}

TEST_F(MainGraphPicture, HugeAndInfiniteValuesRunToTheEdgesOfTheControl)
{
    Fill(0, 3500, -100.0, 1100.0, { 500.0, 0.0, 0.0, 0.0 });
    view.SetCurvesVisible(1, 0, 0, 0, 0);
    view.SetCurveColor(1, kBlue);
    view.SetCurveValue(1, 1000, 1e300);
    view.SetCurveValue(1, 1500, std::numeric_limits<double>::infinity());
    view.SetCurveValue(1, 2000, -std::numeric_limits<double>::infinity());
    const QImage image = Render();
    EXPECT_EQ(image.pixel(XOf(1000), 1), Rgb(kBlue));
    EXPECT_EQ(image.pixel(XOf(1500), 1), Rgb(kBlue));
    EXPECT_EQ(image.pixel(XOf(2000), m_size.height() - 2), Rgb(kBlue));
}

class LegendPicture : public MainGraphPicture {
protected:
    void SetUp() override
    {
        // The curves lie low, out of the legend's way.
        Fill(0, 3500, -100.0, 1100.0, { 0.0, 0.0, 0.0, 0.0 });
        const platform::Color colors[4] = { kBlue, kGreen, kRed, kMagenta };
        for (int k = 1; k <= 4; ++k) {
            view.SetCurveColor(k, colors[k - 1]);
            view.SetCurveStyle(k, platform::PenSolid);
        }
        view.SetLegendText(1, kLegend1);
        view.SetLegendText(2, "その1：ＢＧ　　 　");
        view.SetLegendText(3, kLegend3);
        title = graph::SharedTitleFont();
        height = title->Metrics().height();
        width = title->Metrics().horizontalAdvance(platform::FromCP932(kLegend1));
        x0 = m_size.width() - width - 50;
    }

    // The sample line of a legend row whose top is row.
    void ExpectSampleLine(const QImage& image, int row, platform::Color color)
    {
        const int y = row + height / 2;
        for (int x = x0; x < x0 + 40; ++x)
            EXPECT_EQ(image.pixel(x, y), Rgb(color)) << "x " << x << " y " << y;
        EXPECT_NE(image.pixel(x0 + 40, y), Rgb(color));
    }

    QRect Row(int row) const { return QRect(x0, row, width + 40, height); }

    std::shared_ptr<const platform::Font> title;
    int height = 0;
    int width = 0;
    int x0 = 0;
};

TEST_F(LegendPicture, CurvesOneAndThreeTakeTheFirstTwoRowsAndTheNoteFollows)
{
    // Curve 2 has a legend but is hidden; curve 4 is shown without one.
    view.SetCurvesVisible(1, 0, 1, 1, 0);
    view.SetNoteText(1, "その1スペクトルシフト表示中！");
    const QImage image = Render();
    const int second = 10 + height + 4;
    ExpectSampleLine(image, 10, kBlue);
    ExpectSampleLine(image, second, kRed);
    EXPECT_EQ(CountPixels(image, Row(second + height + 4), Rgb(kMagenta)), 0);
    EXPECT_EQ(CountPixels(image, QRect(0, 0, m_size.width(), m_size.height()), Rgb(kGreen)), 0);

    // Texts in their curve's colour, cut 5 pixels short of their width.
    const QRect text1(x0 + 45, 10, width - 5, height);
    EXPECT_GT(CountPixels(image, text1, Rgb(kBlue)), 0);
    EXPECT_EQ(CountPixels(image, QRect(x0 + 40 + width, 10, 10, height), Rgb(kBlue)), 0);
    EXPECT_GT(CountPixels(image, QRect(x0 + 45, second, width - 5, height), Rgb(kRed)), 0);

    const int noteWidth
        = title->Metrics().horizontalAdvance(platform::FromCP932("その1スペクトルシフト表示中！"));
    const int noteTop = 28 + 3 * height;
    const QRect note(m_size.width() - noteWidth - 10, noteTop, noteWidth + 10, height);
    EXPECT_GT(CountPixels(image, note, Rgb(kBlue)), 0);
    // Between the legend and the note stays one empty row.
    EXPECT_EQ(CountPixels(image, QRect(note.left(), second + height, note.width(), noteTop - second - height),
                  Rgb(kBlue)),
        0);
}

TEST_F(LegendPicture, CurveThreeAloneLeavesTheFirstRowEmpty)
{
    view.SetCurvesVisible(0, 0, 1, 0, 0);
    const QImage image = Render();
    EXPECT_EQ(CountPixels(image, Row(10), Rgb(kRed)), 0);
    EXPECT_EQ(CountPixels(image, Row(10), Rgb(kBlue)), 0);
    ExpectSampleLine(image, 10 + height + 4, kRed);
}

TEST_F(MainGraphPicture, EmptyXRangeShowsOnlyFrameAxesAndTexts)
{
    Fill(0, 1, -100.0, 1100.0, { 500.0, 500.0, 500.0, 500.0 });
    view.SetCurveColor(1, kBlue);
    view.SetLegendText(1, kLegend1);
    view.SetYTitle("[Count]");
    view.SetXTitle("Energy [KeV]");
    view.SetWarningText("warning");
    view.SetMarkerLines(1);
    ASSERT_EQ(view.GetXMin(), view.GetXMax());
    const QImage image = Render();

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == kWhite || pixel == kBlack || pixel == Rgb(kRed)) << x << "," << y;
        }
    }
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    EXPECT_EQ(image.pixel(m_size.width() - 1, m_size.height() - 1), kBlack);
    EXPECT_GT(CountPixels(image, QRect(3, 3, 60, 13), kBlack), 0);
    EXPECT_GT(CountPixels(image, QRect(0, 0, m_size.width(), 20), Rgb(kRed)), 0);
}

TEST_F(MainGraphPicture, WarningWithoutYTitleStandsWhereTheTitleWouldBegin)
{
    FillGrid();
    view.SetWarningText("warning");
    const QImage image = Render();
    const int w = graph::SharedTitleFont()->Metrics().horizontalAdvance(QStringLiteral("warning"));
    const int h = graph::SharedTitleFont()->Metrics().height();
    const QRect cell(3, 3, w, h);
    EXPECT_GT(CountPixels(image, cell, Rgb(kRed)), 0);
    EXPECT_EQ(
        CountPixels(image, QRect(0, 0, m_size.width(), 30), Rgb(kRed)), CountPixels(image, cell, Rgb(kRed)));
}

TEST_F(MainGraphPicture, StepsThatCannotMakeAGridDrawNoVerticalLines)
{
    for (double step : { 0.0, -250.0, 1e-9, std::numeric_limits<double>::quiet_NaN() }) {
        FillGrid();
        view.SetXGridStep(step);
        const QImage image = Render();
        const int topRow = view.GetYAxisEnd().y() + 1;
        EXPECT_EQ(
            CountPixels(image,
                QRect(view.GetOrigin().x() + 1, topRow, view.GetXAxisEnd().x() - view.GetOrigin().x() - 1, 1),
                kGrid),
            0)
            << step;
    }
}

TEST_F(MainGraphPicture, PaintHandlerShowsTheRenderedPicture)
{
    FillGrid();
    view.SetYTitle("[Count]");
    view.SetMarkerLines(1);
    const QImage rendered = Render();
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), rendered.size());
    EXPECT_TRUE(graph_test::SamePixels(shown, rendered, rendered.rect()));
}

} // namespace
