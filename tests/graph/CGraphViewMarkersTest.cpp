// Nuclide markers on the three graphs: coloured lines with labels at the top
// of the plot, decay-series ticks with labels under the x axis.
#include "GraphPicture.h"

#include "graph/GraphFonts.h"

namespace {

using graph_test::CountPixels;
using graph_test::Rgb;

const QRgb kBlack = qRgb(0, 0, 0);
const platform::Color kBrown = platform::MakeColor(172, 64, 0);
const platform::Color kRed = platform::MakeColor(255, 0, 0);
const platform::Color kGreen = platform::MakeColor(0, 192, 0);
const platform::Color kBlue = platform::MakeColor(0, 118, 210);

struct Marker {
    double energy;
    platform::Color color;
};
// The order counts: the potassium test takes index 3, the line at 1460. The two lines in brown
// share one colour, so counting brown pixels covers both at once.
const Marker kMarkers[] = {{605, kBrown}, {796, kBrown}, {662, kRed}, {1460, kGreen}, {365, kBlue}};

class MarkerPicture : public graph_test::GraphPicture {
protected:
    explicit MarkerPicture(QSize size = QSize(567, 312))
        : GraphPicture(size)
    {
    }

    // A graph like the main window's, with no curves to hide the markers.
    void FillWithoutCurves(int first, int count)
    {
        // A first value and a count, so 0 and 3500 give x from 0 to 3499. The y range from -100 to
        // 1100 puts zero above the x axis.
        Fill(first, count, -100.0, 1100.0, {0.0, 0.0, 0.0, 0.0});
        view.SetCurvesVisible(0, 0, 0, 0, 0);
    }

    // The view converts with its current x range and margins, so ask for positions only after the
    // graph is filled.
    int X(double energy) const { return view.DataToPoint(energy, 0.0).x(); }
    int Top() const { return view.GetYAxisEnd().y(); }
    int Bottom() const { return view.GetOrigin().y(); }

    // The two-pixel line from the bottom of the plot up to h + 5 below its
    // top. The 131I label, one text row lower, stands over the line's top end.
    void ExpectMarkerLine(const QImage& image, const Marker& marker)
    {
        const int x = X(marker.energy);
        const platform::Color color = marker.color;
        const int h = graph::SharedTitleFont()->Metrics().height();
        // With a title font 14 pixels high, lines are checked from Top() + 20 down. The one at 365
        // is checked only from Top() + 33, because its label covers the rows above.
        const int firstUncovered = marker.energy == 365 ? Top() + 2 * h + 5 : Top() + h + 6;
        // The last row is the x axis itself, so the marker colour has to win over the black axis
        // there.
        for (int y = firstUncovered; y <= Bottom(); ++y) {
            EXPECT_EQ(image.pixel(x, y), Rgb(color)) << "x " << x << " y " << y;
            EXPECT_EQ(image.pixel(x - 1, y), Rgb(color)) << "x " << x - 1 << " y " << y;
        }
        // One row above the line's end any other colour passes, be it background or label text.
        EXPECT_NE(image.pixel(x, Top() + h + 5), Rgb(color));
    }

    int AllPixels(const QImage& image, platform::Color color) const
    {
        return CountPixels(image, image.rect(), Rgb(color));
    }
};

TEST_F(MarkerPicture, MainGraphShowsAllFiveLinesWithTheirLabels)
{
    FillWithoutCurves(0, 3500);
    view.SetMarkerLines(1);
    const QImage image = Render();
    for (const Marker& marker : kMarkers)
        ExpectMarkerLine(image, marker);

    const platform::Font& font = *graph::SharedTitleFont();
    // The width of "134Cs" sizes all five rectangles, also those of the shorter "40K", which is
    // centred in more room than it needs.
    const int w = font.Metrics().horizontalAdvance(QStringLiteral("134Cs"));
    const int h = font.Metrics().height();
    const int t = Top();
    struct Label {
        const char* text;
        platform::Rect rect;
        platform::HAlign hAlign;
    };
    // The labels at 605 and 662 go to opposite sides: the first ends at its line, the second
    // starts 4 pixels left of its own.
    const Label labels[] = {
        {"134Cs", {X(605) - w, t, X(605), t + h + 5}, platform::HAlign::Center},
        {"134Cs", {X(796) + 5, t + 10, X(796) + 5 + w, t + h + 15}, platform::HAlign::Left},
        {"137Cs", {X(662) - 4, t, X(662) - 4 + w, t + h + 5}, platform::HAlign::Left},
        {"40K", {X(1460) - w / 2, t, X(1460) + w / 2, t + h + 5}, platform::HAlign::Center},
        {"131I", {X(365) - w / 2 - 5, t + h, X(365) + w / 2 - 5, t + 2 * h + 5}, platform::HAlign::Center},
    };
    for (const Label& label : labels) {
        const QImage alone = graph_test::TextAlone(m_size, font, label.text, label.rect, label.hAlign);
        EXPECT_GT(CountPixels(image, label.rect.ToQRect(), kBlack), 0) << label.text;
        // Marker lines drawn later may cross an earlier label; compare only
        // the label's own black pixels.
        const QRect area = label.rect.ToQRect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (alone.pixel(x, y) == kBlack) {
                    EXPECT_EQ(image.pixel(x, y), kBlack) << label.text << " " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(MarkerPicture, BothFlagsOffDrawNoMarker)
{
    FillWithoutCurves(0, 3500);
    view.SetMarkerLines(0);
    view.SetMarkerTicks(0);
    const QImage image = Render();
    for (const Marker& marker : kMarkers)
        EXPECT_EQ(AllPixels(image, marker.color), 0);
}

// A zoom as the main window sets it up: x axis only, narrow margins.
class ZoomPicture : public MarkerPicture {
protected:
    ZoomPicture(QSize size, int first, int count)
        : MarkerPicture(size)
    {
        view.SetAxisLines(1, 0, 0);
        // The last value is the bottom margin. Tick labels reach h + 17 below the axis, which is
        // 31 pixels for a font 14 high and just fits into 32.
        view.SetMargins(platform::Rect{5, 5, 5, 32}, 0);
        FillWithoutCurves(first, count);
        view.SetXGridStep(50.0);
    }
};

class LowZoomPicture : public ZoomPicture {
protected:
    LowZoomPicture()
        : ZoomPicture(QSize(378, 401), 200, 700)
    {
    }
};

TEST_F(LowZoomPicture, FourLinesFiveTicksAndTwoLabelsUnderTheAxis)
{
    view.SetMarkerLines(1);
    view.SetMarkerTicks(1);
    const QImage image = Render();
    for (const Marker& marker : kMarkers) {
        if (marker.energy != 1460) {
            ExpectMarkerLine(image, marker);
        }
    }
    // A line outside the range must vanish, not be moved to the plot's edge.
    EXPECT_EQ(AllPixels(image, kGreen), 0);

    // Each tick is two pixels wide and ten rows high, counting the axis row. About 368 pixels for
    // 699 keV put 238 and 242 only some two pixels apart, so their ticks stand side by side.
    for (double energy : {238.0, 242.0, 295.0, 352.0, 609.0}) {
        const int x = X(energy);
        for (int y = Bottom() - 9; y <= Bottom(); ++y) {
            EXPECT_EQ(image.pixel(x, y), kBlack) << energy << " y " << y;
            EXPECT_EQ(image.pixel(x - 1, y), kBlack) << energy << " y " << y;
        }
        EXPECT_NE(image.pixel(x, Bottom() - 10), kBlack) << energy;
    }

    const platform::Font& font = *graph::SharedTitleFont();
    const int h = font.Metrics().height();
    const int wPb = font.Metrics().horizontalAdvance(QStringLiteral("212,214Pb"));
    const int wBi = font.Metrics().horizontalAdvance(QStringLiteral("214Bi"));
    const int b = Bottom();
    // With h = 14 the rectangle spans b + 12 to b + 31, and the text row compared below starts at
    // b + 17.
    const platform::Rect pb{X(242), b + 12, X(242) + wPb + 5, b + h + 17};
    const platform::Rect bi{X(609) - wBi / 2, b + 12, X(609) + wBi / 2 + 5, b + h + 17};
    for (const auto& [text, rect] : {std::pair{"212,214Pb", pb}, std::pair{"214Bi", bi}}) {
        const QImage alone = graph_test::TextAlone(m_size, font, text, rect, platform::HAlign::Center);
        // The rectangle's top rows reach the x grid labels; its text row is the label's own.
        const QRect textRow(rect.left, rect.bottom - h, rect.Width(), h);
        EXPECT_GT(CountPixels(image, textRow, kBlack), 0) << text;
        // The whole row must match, background included, since no marker line runs below the axis.
        // The count before it rules out two blank rows passing as equal.
        EXPECT_TRUE(graph_test::SamePixels(image, alone, textRow)) << text;
    }
}

TEST_F(LowZoomPicture, MarkerLinesNeedANonEmptyXRange)
{
    // A single point makes the smallest and largest x equal, which leaves no width to place a
    // marker in.
    Fill(200, 1, -100.0, 1100.0, {0.0, 0.0, 0.0, 0.0});
    view.SetMarkerLines(1);
    view.SetMarkerTicks(1);
    const QImage image = Render();
    for (const Marker& marker : kMarkers)
        EXPECT_EQ(AllPixels(image, marker.color), 0);
    // Ticks are black, so the colour counts above cannot see them. This band holds the ten rows
    // above the axis and leaves out the axis row, which stays black.
    EXPECT_EQ(CountPixels(image, QRect(5, view.GetOrigin().y() - 10, 370, 10), kBlack), 0);
}

class PotassiumZoomPicture : public ZoomPicture {
protected:
    PotassiumZoomPicture()
        : ZoomPicture(QSize(186, 401), 1340, 240)
    {
    }
};

TEST_F(PotassiumZoomPicture, OnlyThePotassiumLineShows)
{
    view.SetMarkerLines(1);
    const QImage image = Render();
    ExpectMarkerLine(image, kMarkers[3]);
    // Three colours stand for the four other lines, as brown is used twice.
    for (platform::Color other : {kBrown, kRed, kBlue})
        EXPECT_EQ(AllPixels(image, other), 0);
}

} // namespace
