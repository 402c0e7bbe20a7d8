// The read-out under the cursor: its text for known curves, and a box that
// comes and goes without touching the graph's pixels.
#include "ui/GraphReadOut.h"
#include "graph/CGraphView.h"
#include "platform/DrawTools.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the lines that the read-out gives for a point in the graph, the number format in them,
// and the box that shows them. The fixture fills a graph with simple curves and lays it out, and
// At() turns an energy into a pixel; ReadOutLines then gives the lines that Joined() puts together
// as the box's text. The later tests send mouse events to the graph or fill a box directly and
// compare pixels. The layout has to come first, because the pixel positions derive from it.
constexpr char kLegend1[] = "その1：測定　　　 ";
constexpr char kLegend2[] = "その1：ＢＧ　　 　";

// A zoom-like graph of 100 points from 100 keV: curve 1 rises by 2 per keV,
// curve 2 is flat at 0.125, curve 3 has values but is hidden. Its legends
// live on a separate main graph, as in the window.
class GraphReadOutTest : public ::testing::Test {
protected:
    GraphReadOutTest()
    {
        owner.resize(420, 320);
        graph.setGeometry(10, 10, 400, 300);
        graph.SetPointMarks(0);
        graph.SetPointCount(100);
        // Point i lies at 100 + i keV, so 150 keV is point 50 and curve 1 reads 2 * 50 = 100
        // there.
        for (int i = 0; i < 100; ++i) {
            graph.SetXValue(i, 100 + i);
            graph.SetCurveValue(1, i, 2 * i);
            graph.SetCurveValue(2, i, 0.125);
            graph.SetCurveValue(3, i, 7);
        }
        graph.SetCurvesVisible(1, 1, 0, 0, 0);
        graph.AutoScale(1);
        legends.SetLegendText(1, kLegend1);
        legends.SetLegendText(2, kLegend2);
        graph.grab(); // lays the plot out as a paint does
    }

    QPoint At(double energy) const
    {
        // The row only has to lie inside the plot; ten pixels above the axis will do, because the
        // curves are read by energy.
        return QPoint(graph.DataToPoint(energy, 0).x(), graph.GetOrigin().y() - 10);
    }

    // The owner is declared before its child graph, so the graph is destroyed first and the owner
    // does not delete it a second time.
    QWidget owner;
    CGraphView graph { &owner };
    CGraphView legends;
};

// The texts of the lines, joined as the box shows them.
std::string Joined(const std::vector<ReadOutLine>& lines)
{
    std::string text;
    for (const ReadOutLine& line : lines)
        text += (text.empty() ? "" : "\n") + line.text;
    return text;
}

TEST_F(GraphReadOutTest, LinesNameEnergyAndEveryShownCurve)
{
    const std::vector<ReadOutLine> lines = ReadOutLines(graph, legends, At(150), false);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(0, lines[0].curve);
    EXPECT_EQ(1, lines[1].curve);
    EXPECT_EQ(2, lines[2].curve);
    EXPECT_EQ(std::string("150 keV\n") + kLegend1 + "100.0\n" + kLegend2 + "0.1250", Joined(lines));
    EXPECT_EQ(std::string("150 keV\n") + kLegend1 + "100\n" + kLegend2 + "0",
        Joined(ReadOutLines(graph, legends, At(150), true)));
    // The corners belong to the plot: the left edge reads point 0 and the right edge point 99,
    // with 2 * 99 = 198.
    EXPECT_EQ(std::string("100 keV\n") + kLegend1 + "0.000\n" + kLegend2 + "0.1250",
        Joined(ReadOutLines(graph, legends, QPoint(graph.GetOrigin().x(), graph.GetYAxisEnd().y()), false)));
    EXPECT_EQ(std::string("199 keV\n") + kLegend1 + "198.0\n" + kLegend2 + "0.1250",
        Joined(ReadOutLines(graph, legends, QPoint(graph.GetXAxisEnd().x(), graph.GetOrigin().y()), false)));
}

struct NumberCase {
    double value;
    bool whole;
    const char* shown;
};

class ReadOutNumberTest : public ::testing::TestWithParam<NumberCase> { };

TEST_P(ReadOutNumberTest, FourSignificantDigitsOrWholeCounts)
{
    EXPECT_EQ(GetParam().shown, ReadOutNumber(GetParam().value, GetParam().whole));
}

// The digits are counted after rounding: 0.99996 becomes 1.000, not 1.0000. Digits past the fourth
// become zeros, so 12345.6 reads 12350, and a small negative such as -0.4 rounds to 0 without a
// sign.
INSTANTIATE_TEST_SUITE_P(Numbers, ReadOutNumberTest,
    ::testing::Values(NumberCase { 413.857, false, "413.9" }, NumberCase { 505, false, "505.0" },
        NumberCase { 0.0123456, false, "0.01235" }, NumberCase { 12345.6, false, "12350" },
        NumberCase { 0.99996, false, "1.000" }, NumberCase { -2.5, false, "-2.500" },
        NumberCase { 0, false, "0.000" }, NumberCase { 413.857, true, "414" },
        NumberCase { 505, true, "505" }, NumberCase { -0.4, true, "0" }, NumberCase { -12.6, true, "-13" }));

TEST_F(GraphReadOutTest, NothingOutsideThePlotArea)
{
    // One pixel beyond each of the four sides, next to the edges that still give a reading.
    for (const QPoint pos :
        { QPoint(graph.GetOrigin().x() - 1, 100), QPoint(graph.GetXAxisEnd().x() + 1, 100),
            QPoint(200, graph.GetYAxisEnd().y() - 1), QPoint(200, graph.GetOrigin().y() + 1) })
        EXPECT_TRUE(ReadOutLines(graph, legends, pos, false).empty()) << pos.x() << "," << pos.y();
}

TEST_F(GraphReadOutTest, BoxComesAndGoesOverUnchangedPixels)
{
    bool whole = true;
    // The unit is asked through the callback, which holds a reference to whole, so changing the
    // variable takes effect at the next mouse move.
    const GraphReadOut readOut(owner, { &legends, &graph }, [&whole] { return whole; });
    owner.show();
    const QImage before = graph.grab().toImage();

    const QPoint pos = At(150);
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), graph.mapToGlobal(QPointF(pos)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&graph, &move);
    ASSERT_TRUE(readOut.Box().isVisible());
    EXPECT_EQ(platform::FromCP932(Joined(ReadOutLines(graph, legends, pos, true))), readOut.Box().text());
    EXPECT_TRUE(readOut.Box().isWindow()); // above the graph, not drawn into it
    EXPECT_EQ(before, graph.grab().toImage());

    whole = false; // the unit changed
    QCoreApplication::sendEvent(&graph, &move);
    EXPECT_EQ(platform::FromCP932(Joined(ReadOutLines(graph, legends, pos, false))), readOut.Box().text());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&graph, &leave);
    EXPECT_FALSE(readOut.Box().isVisible());
    EXPECT_EQ(before, graph.grab().toImage());
}

// Each curve's line starts with a stretch of its pen: solid all along, or
// dotted with gaps; the energy line has none.
TEST_F(GraphReadOutTest, SwatchesShowEachCurvesColourAndPen)
{
    constexpr platform::Color kRed = platform::MakeColor(255, 0, 0);
    constexpr platform::Color kBlue = platform::MakeColor(0, 0, 255);
    graph.SetCurveColor(1, kRed);
    graph.SetCurveStyle(1, platform::PenSolid);
    graph.SetCurveColor(2, kBlue);
    graph.SetCurveStyle(2, platform::PenDot);
    ReadOutBox box(&owner);
    box.Show(ReadOutLines(graph, legends, At(150), false), graph);
    const QImage picture = box.grab().toImage();

    // Counts exact colour matches along the middle row of the area, so a blended pixel counts as a
    // gap.
    const auto colouredAlong = [&picture](const QRect& area, platform::Color colour) {
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixelColor(x, area.center().y()) == platform::ToQColor(colour);
        return count;
    };
    EXPECT_EQ(0, colouredAlong(box.SwatchRect(0), kRed) + colouredAlong(box.SwatchRect(0), kBlue));
    EXPECT_EQ(box.SwatchRect(1).width(), colouredAlong(box.SwatchRect(1), kRed));
    // A dotted pen must leave both marks and gaps, so the count lies strictly between zero and the
    // swatch's width.
    const int dotted = colouredAlong(box.SwatchRect(2), kBlue);
    EXPECT_GT(dotted, 0);
    EXPECT_LT(dotted, box.SwatchRect(2).width());
    EXPECT_LT(box.SwatchRect(2).right(), box.contentsRect().left()) << "the swatch stands before the text";
}

} // namespace
