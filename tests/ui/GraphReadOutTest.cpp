// The read-out under the cursor: its text for known curves, and a box that
// comes and goes without touching the graph's pixels.
#include "ui/GraphReadOut.h"
#include "graph/CGraphView.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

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
        return QPoint(graph.DataToPoint(energy, 0).x(), graph.GetOrigin().y() - 10);
    }

    QWidget owner;
    CGraphView graph { &owner };
    CGraphView legends;
};

TEST_F(GraphReadOutTest, TextNamesEnergyAndEveryShownCurve)
{
    EXPECT_EQ(std::string("150 keV\n") + kLegend1 + "100\n" + kLegend2 + "0.125",
        ReadOutText(graph, legends, At(150)));
    EXPECT_EQ(std::string("100 keV\n") + kLegend1 + "0\n" + kLegend2 + "0.125",
        ReadOutText(graph, legends, QPoint(graph.GetOrigin().x(), graph.GetYAxisEnd().y())));
    EXPECT_EQ(std::string("199 keV\n") + kLegend1 + "198\n" + kLegend2 + "0.125",
        ReadOutText(graph, legends, QPoint(graph.GetXAxisEnd().x(), graph.GetOrigin().y())));
}

TEST_F(GraphReadOutTest, NothingOutsideThePlotArea)
{
    for (const QPoint pos :
        { QPoint(graph.GetOrigin().x() - 1, 100), QPoint(graph.GetXAxisEnd().x() + 1, 100),
            QPoint(200, graph.GetYAxisEnd().y() - 1), QPoint(200, graph.GetOrigin().y() + 1) })
        EXPECT_EQ("", ReadOutText(graph, legends, pos)) << pos.x() << "," << pos.y();
}

TEST_F(GraphReadOutTest, BoxComesAndGoesOverUnchangedPixels)
{
    const GraphReadOut readOut(owner, { &legends, &graph });
    owner.show();
    const QImage before = graph.grab().toImage();

    const QPoint pos = At(150);
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), graph.mapToGlobal(QPointF(pos)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&graph, &move);
    ASSERT_TRUE(readOut.Box().isVisible());
    EXPECT_EQ(platform::FromCP932(ReadOutText(graph, legends, pos)), readOut.Box().text());
    EXPECT_TRUE(readOut.Box().isWindow()); // above the graph, not drawn into it
    EXPECT_EQ(before, graph.grab().toImage());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&graph, &leave);
    EXPECT_FALSE(readOut.Box().isVisible());
    EXPECT_EQ(before, graph.grab().toImage());
}

} // namespace
