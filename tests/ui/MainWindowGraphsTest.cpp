// What the main window hands its three graphs: fitted ranges and grid steps
// after every update, the nuclide markers, and the curve colours and styles
// read from the preference file at start-up.
#include "MainWindowTestBase.h"
#include "SmallMeasurement.h"

#include "platform/DrawSurface.h"

#include <QImage>
#include <QTest>

#include <vector>

namespace {

struct GraphOf {
    const char* name;
    CGraphView* CTesseloDlg::*graph;
    double xStep;
    bool markerTicks;
};

const GraphOf kGraphs[] = {
    { "main graph", &CTesseloDlg::m_pMainGraph, 250.0, false },
    { "low-energy zoom", &CTesseloDlg::m_pLowZoom, 50.0, true },
    { "potassium zoom", &CTesseloDlg::m_pPotassiumZoom, 50.0, false },
};

// The graph as its paint handler draws it, at its size in the window.
QImage Picture(CGraphView& graph)
{
    QImage image(graph.size(), QImage::Format_RGB32);
    platform::DrawSurface dc(&image);
    graph.Render(dc, graph.size());
    return image;
}

class MainWindowGraphsTest : public MainWindowTestBase { };

// After each update every graph shows its data range widened with zero in
// view (from 11 % of the top below zero, or from the bottom less 11 % of the
// span, to 10 % above), the y step fitted to the data range grown by a tenth
// each way, and its fixed x step. The potassium zoom lies beyond the
// measurement: all its values are 0.
TEST_F(MainWindowGraphsTest, EveryUpdateFitsRangesAndStepsOnAllThreeGraphs)
{
    CTesseloDlg& dlg = Start();
    LoadSmallMeasurement(dlg);

    struct Range {
        double lo, hi, yStep;
    };
    const struct {
        const char* settings;
        std::vector<int> clicks;
        Range ranges[3]; // main graph, low-energy zoom, potassium zoom
    } updates[] = {
        // data 0 to 1010; fitted -101 to 1111, a span of 1212
        { "counts", { 1005 }, { { -111.1, 1111, 121 }, { -111.1, 1111, 121 }, { 0, 0, 0.1 } } },
        // data -200 to 1000 (fitted span 1440), the low zoom 0 to 1000 (1200)
        { "difference, so values below zero", { 1007 },
            { { -332, 1120, 144 }, { -110, 1100, 120 }, { 0, 0, 0.1 } } },
        // data 0 to 1, fitted span 1.2
        { "normalised", { 1005, 1027 }, { { -0.11, 1.1, 0.1 }, { -0.11, 1.1, 0.1 }, { 0, 0, 0.1 } } },
    };
    for (const auto& update : updates) {
        for (int id : update.clicks)
            Click(id);
        for (size_t i = 0; i < std::size(kGraphs); ++i) {
            const CGraphView& graph = *(dlg.*kGraphs[i].graph);
            const Range& expected = update.ranges[i];
            const std::string where = std::string(update.settings) + ", " + kGraphs[i].name;
            EXPECT_NEAR(expected.lo, graph.GetYMin(), 1e-9) << where;
            EXPECT_NEAR(expected.hi, graph.GetYMax(), 1e-9) << where;
            EXPECT_NEAR(expected.yStep, graph.GetYStep(), 1e-9) << where;
            EXPECT_EQ(kGraphs[i].xStep, graph.GetXStep()) << where;
        }
    }
}

// "主要マーカー表示" draws the marker lines on all three graphs and the
// decay-series ticks on the low-energy zoom alone.
TEST_F(MainWindowGraphsTest, MarkersCheckBoxDrawsLinesEverywhereAndTicksOnlyOnTheLowZoom)
{
    CTesseloDlg& dlg = Start();
    std::vector<QImage> without;
    for (const GraphOf& of : kGraphs)
        without.push_back(Picture(*(dlg.*of.graph)));

    Click(1030);

    for (size_t i = 0; i < std::size(kGraphs); ++i) {
        CGraphView& graph = *(dlg.*kGraphs[i].graph);
        const QImage shown = Picture(graph);
        EXPECT_NE(without[i], shown) << kGraphs[i].name << ": no marker lines";
        graph.SetMarkerTicks(!kGraphs[i].markerTicks);
        const QImage otherTicks = Picture(graph);
        graph.SetMarkerLines(1);
        graph.SetMarkerTicks(kGraphs[i].markerTicks);
        EXPECT_EQ(shown, Picture(graph)) << kGraphs[i].name << ": lines on, ticks " << kGraphs[i].markerTicks;
        if (kGraphs[i].markerTicks) {
            EXPECT_NE(otherTicks, shown) << kGraphs[i].name << ": no ticks to see";
        }
    }
}

// Colours and styles of all four curves, each different from its default,
// come from the file to every graph.
TEST_F(MainWindowGraphsTest, CurveColoursAndStylesFromThePreferenceFileReachAllThreeGraphs)
{
    const platform::Color colours[4]
        = { platform::MakeColor(0x20, 0x90, 0x30), platform::MakeColor(0xC0, 0x60, 0x10),
              platform::MakeColor(0x30, 0x40, 0xD0), platform::MakeColor(0x90, 0x20, 0xA0) };
    const int styles[4] = { 1, 3, 4, 0 };
    SetPrefDefaults();
    prefRecord.color1 = colours[0];
    prefRecord.color2 = colours[1];
    prefRecord.color3 = colours[2];
    prefRecord.color4 = colours[3];
    prefRecord.style1 = styles[0];
    prefRecord.style2 = styles[1];
    prefRecord.style3 = styles[2];
    prefRecord.style4 = styles[3];
    prefRecord.alwaysBg = 1; // all four curves drawn
    ASSERT_EQ(0, WritePrefFile(workFolder));
    SetPrefDefaults(); // what the start must not keep

    CTesseloDlg& dlg = Start();
    AtsFile second;
    second.peak = 4000.0;
    second.time = 1800; // its background scaled to half, clear of slot 1's
    ChooseFile(1, MakeFile("first.ats"));
    ChooseFile(2, MakeFile("second.ats", second));
    ASSERT_TRUE(answerer.messages.empty());

    for (const GraphOf& of : kGraphs) {
        CGraphView& graph = *(dlg.*of.graph);
        const QImage started = Picture(graph);
        for (int curve = 1; curve <= 4; ++curve) {
            const QRgb rgb = platform::ToQColor(colours[curve - 1]).rgb();
            bool drawn = false;
            for (int y = 0; y < started.height() && !drawn; ++y)
                for (int x = 0; x < started.width() && !drawn; ++x)
                    drawn = started.pixel(x, y) == rgb;
            EXPECT_TRUE(drawn) << of.name << ": curve " << curve << " not in its colour";
            graph.SetCurveColor(curve, colours[curve - 1]);
            graph.SetCurveStyle(curve, styles[curve - 1]);
        }
        EXPECT_EQ(started, Picture(graph)) << of.name;
    }
}

} // namespace
