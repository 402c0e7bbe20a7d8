// The logarithmic axis in the picture: values that are not positive are not
// drawn, the curve breaks there, and the grid lies at the powers of ten
// (labelled) and at 2 to 9 times each.
#include "GraphPicture.h"

#include "graph/GraphFonts.h"

namespace {

using graph_test::CountPixels;
using graph_test::Rgb;

const QRgb kGrid = qRgb(172, 172, 172);
const platform::Color kBlue = platform::MakeColor(0, 0, 255);

class LogPicture : public graph_test::GraphPicture {
protected:
    // Curve 1 at 50 with a run of zeros (1000 to 1199 keV) and of negative
    // values (2000 to 2199 keV), on a log axis from 1 to 1000.
    void FillWithGaps()
    {
        Fill(0, 3500, 0.0, 0.0, { 50.0, 0.0, 0.0, 0.0 });
        for (int i = 1000; i < 1200; ++i)
            view.SetCurveValue(1, i, 0.0);
        for (int i = 2000; i < 2200; ++i)
            view.SetCurveValue(1, i, -30.0);
        view.SetCurvesVisible(1, 0, 0, 0, 0);
        view.SetCurveColor(1, kBlue);
        view.SetXGridStep(250.0);
        view.SetLogScale(1);
        view.SetYRange(1.0, 1000.0);
    }

    int XOf(double v) const { return view.DataToPoint(v, 1.0).x(); }
    int YOf(double v) const { return view.DataToPoint(0.0, v).y(); }
};

TEST_F(LogPicture, PointsThatAreNotPositiveAreNotDrawnAndTheCurveBreaksThere)
{
    FillWithGaps();
    const QImage image = Render();
    // The curve stands at 50 up to the gap and again after it, nowhere in between.
    for (const auto& [gapFirst, gapLast] : { std::pair { 1000, 1199 }, std::pair { 2000, 2199 } }) {
        const QRect before(XOf(gapFirst - 100), 0, XOf(gapFirst - 1) - XOf(gapFirst - 100), m_size.height());
        const QRect inside(XOf(gapFirst) + 1, 0, XOf(gapLast) - XOf(gapFirst) - 1, m_size.height());
        const QRect after(XOf(gapLast + 2), 0, XOf(gapLast + 100) - XOf(gapLast + 2), m_size.height());
        EXPECT_GT(CountPixels(image, before, Rgb(kBlue)), 0) << gapFirst;
        EXPECT_EQ(CountPixels(image, inside, Rgb(kBlue)), 0) << gapFirst;
        EXPECT_GT(CountPixels(image, after, Rgb(kBlue)), 0) << gapFirst;
        EXPECT_EQ(CountPixels(image, before, Rgb(kBlue)),
            CountPixels(image, QRect(before.left(), YOf(50), before.width(), 1), Rgb(kBlue)))
            << "no line runs down towards the gap";
    }
}

TEST_F(LogPicture, ALonePositivePointBetweenBreaksShowsAsADot)
{
    FillWithGaps();
    view.SetCurveValue(1, 1100, 50.0);
    const QImage image = Render();
    EXPECT_EQ(image.pixel(XOf(1100), YOf(50)), Rgb(kBlue));
    EXPECT_EQ(CountPixels(image, QRect(XOf(1100), 0, 1, m_size.height()), Rgb(kBlue)), 1);
}

TEST_F(LogPicture, GridLiesAtPowersOfTenAndTheirMultiplesWithPowersLabelled)
{
    FillWithGaps();
    view.SetCurvesVisible(0, 0, 0, 0, 0);
    const QImage image = Render();
    const int x = XOf(1125); // halfway between two vertical lines
    ASSERT_NE(image.pixel(x, view.GetOrigin().y() - 1), kGrid);
    for (double decade : { 1.0, 10.0, 100.0 }) {
        for (int m = 1; m <= 9; ++m) {
            if (decade * m == 1.0)
                continue; // the bottom line is the x axis
            EXPECT_EQ(image.pixel(x, YOf(decade * m)), kGrid) << decade * m;
        }
    }
    // Nothing between the lines of a decade's top.
    EXPECT_NE(image.pixel(x, (YOf(90) + YOf(100)) / 2), kGrid);
    EXPECT_NE(image.pixel(x, (YOf(900) + YOf(1000)) / 2), kGrid);

    // Labels "1", "10", "100", "1000" at the powers only, in the left margin.
    const QRect margin(1, 0, view.GetOrigin().x() - 2, m_size.height()); // inside the frame
    const int h = graph::SharedTickLabelFont()->Metrics().height();
    for (double power : { 1.0, 10.0, 100.0, 1000.0 }) {
        const QRect label(margin.left(), YOf(power) - h / 2 - 2, margin.width(), h + 4);
        EXPECT_GT(CountPixels(image, label, qRgb(0, 0, 0)), 0) << power;
    }
    const QRect unlabelled(margin.left(), YOf(300) - 2, margin.width(), 5);
    EXPECT_EQ(CountPixels(image, unlabelled, qRgb(0, 0, 0)), 0);
}

TEST_F(LogPicture, AnAxisWithoutAPositiveRangeDrawsNoGridAndNoCurve)
{
    FillWithGaps();
    for (int i = 0; i < 3500; ++i)
        view.SetCurveValue(1, i, i % 2 == 0 ? 0.0 : -5.0);
    view.SetYRange(0.0, 0.0);
    const QImage image = Render();
    const QRect plot(view.GetOrigin().x() + 1, view.GetYAxisEnd().y(),
        view.GetXAxisEnd().x() - view.GetOrigin().x() - 1, view.GetOrigin().y() - view.GetYAxisEnd().y() - 1);
    EXPECT_EQ(CountPixels(image, plot, Rgb(kBlue)), 0);
    const int x = XOf(1125);
    EXPECT_EQ(CountPixels(image, QRect(x, plot.top(), 1, plot.height()), kGrid), 0);
}

} // namespace
