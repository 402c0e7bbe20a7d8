// Ranges, grid steps, layout and the data-to-pixel mapping of the graph.
#include "graph/CGraphView.h"

#include "graph/GraphGeometry.h"

// Fits the ranges to the data and derives the scales that place values on the control. AutoScale
// sets the ranges before the grid steps, which depend on them. RecalcLayout turns ranges and
// client rectangle into the origin and scales DataToPoint reads, so a changed range needs it again
// before mapping; Render calls it at every paint.
void CGraphView::SetYRange(double yMin, double yMax)
{
    m_yMin = yMin;
    m_yMax = yMax;
}

void CGraphView::SetXGridStep(double step)
{
    // Stored as given; a step that is not positive simply draws no grid.
    m_xStep = step;
}

void CGraphView::GetXDataRange(double& lo, double& hi) const
{
    lo = graph::kEmptyRangeLo;
    hi = graph::kEmptyRangeHi;
    if (m_pX)
        graph::ExtendRange(m_pX.get(), m_nPoints, lo, hi);
}

void CGraphView::GetYDataRange(double& lo, double& hi) const
{
    lo = graph::kEmptyRangeLo;
    hi = graph::kEmptyRangeHi;
    for (int k = 0; k < kCurveCount; ++k) {
        if (m_bCurveVisible[k] && m_pY[k])
            graph::ExtendRange(m_pY[k].get(), m_nPoints, lo, hi);
    }
}

void CGraphView::AutoScale(int fit)
{
    if (fit) {
        GetXDataRange(m_xMin, m_xMax);
        GetYDataRange(m_yMin, m_yMax);
        PadFittedYRange();
    }
    ComputeGridSteps();
}

void CGraphView::PadFittedYRange()
{
    if (m_yMin == m_yMax) {
        m_yMax += 1.0;
    } else {
        // Taken before either end moves, so both get the same margin: 0 to 50 becomes -5 to 55.
        const double margin = (m_yMax - m_yMin) * 0.1;
        m_yMax += margin;
        m_yMin -= margin;
    }
}

void CGraphView::ComputeGridSteps()
{
    const double dx = m_xMax - m_xMin;
    double dy = m_yMax - m_yMin;
    if (dy == 0.0)
        dy = 1.0;
    // A zero, reversed or not-a-number x range leaves both steps as they were.
    if (!(dx > 0.0))
        return;
    graph::FindGridStep(dx, m_nDivisions, m_xStep);
    graph::FindGridStep(dy, m_nDivisions, m_yStep);
}

void CGraphView::RecalcLayout()
{
    RecalcLayout(GetClientRect());
}

void CGraphView::RecalcLayout(const platform::Rect& client)
{
    const graph::PlotLayout layout = graph::LayOutPlot(client, m_rcMargin);
    m_rcClient = client;
    m_ptOrigin = layout.origin;
    m_ptXAxisEnd = layout.xAxisEnd;
    m_ptYAxisEnd = layout.yAxisEnd;
    if (m_xMax - m_xMin != 0.0)
        m_xScale = layout.width / (m_xMax - m_xMin);
    // YDistance also serves DataToPoint, so linear and logarithmic axes share this formula; a zero
    // extent gets scale 1 to avoid dividing by zero.
    const double yExtent = YDistance(m_yMax);
    m_yScale = yExtent != 0.0 ? layout.height / yExtent : 1.0;
}

QPoint CGraphView::DataToPoint(double x, double y) const
{
    // Pixel rows grow downward, so the y distance is subtracted.
    return QPoint(m_ptOrigin.x() + graph::ScaledDistance(x - m_xMin, m_xScale),
        m_ptOrigin.y() - graph::ScaledDistance(YDistance(y), m_yScale));
}
