// Beyond the design: the graph shown over a chosen x window, and a
// logarithmic vertical axis.
#include "graph/CGraphView.h"

#include "graph/GraphGeometry.h"
#include "graph/LogScale.h"
#include "graph/ViewRange.h"

void CGraphView::AutoScaleWithin(double xLo, double xHi)
{
    m_xMin = xLo;
    m_xMax = xHi;
    GetYDataRangeWithin(xLo, xHi, m_yMin, m_yMax);
    PadFittedYRange();
    ComputeGridSteps();
}

void CGraphView::GetYDataRangeWithin(double xLo, double xHi, double& lo, double& hi) const
{
    lo = graph::kEmptyRangeLo;
    hi = graph::kEmptyRangeHi;
    for (int k = 0; k < kCurveCount; ++k) {
        if (m_bCurveVisible[k] && m_pY[k] && m_pX)
            graph::ExtendRangeWithin(m_pX.get(), m_pY[k].get(), m_nPoints, { xLo, xHi }, false, lo, hi);
    }
}

bool CGraphView::GetPositiveYDataRange(double& lo, double& hi) const
{
    lo = graph::kEmptyRangeLo;
    hi = graph::kEmptyRangeHi;
    for (int k = 0; k < kCurveCount; ++k) {
        if (m_bCurveVisible[k] && m_pY[k] && m_pX)
            graph::ExtendRangeWithin(m_pX.get(), m_pY[k].get(), m_nPoints, { m_xMin, m_xMax }, true, lo, hi);
    }
    return lo <= hi;
}

void CGraphView::SetLogScale(int on) { m_bLogScale = on; }

double CGraphView::YDistance(double y) const
{
    if (!m_bLogScale)
        return y - m_yMin;
    // Without a positive range nothing has a place on the axis.
    return m_yMin > 0.0 ? graph::DecadeDistance(y, m_yMin) : 0.0;
}

// Lines at the powers of ten, labelled, and at 2 to 9 times each; the range's
// own ends lie on the plot's edges, where only their labels show.
void CGraphView::DrawLogGrid(platform::DrawSurface& dc)
{
    for (const graph::LogGridLine& line : graph::LogGridLines(m_yMin, m_yMax)) {
        const int y = DataToPoint(m_xMin, line.value).y();
        // The range's ends are powers of ten computed as the lines are.
        const bool onEdge = line.value == m_yMin || line.value == m_yMax;
        const platform::CP932Text label(graph::LogGridLabel(line.value).c_str());
        if (!onEdge)
            dc.Line(QPoint(m_ptOrigin.x(), y), QPoint(m_ptXAxisEnd.x(), y));
        if (line.powerOfTen)
            DrawYGridLabel(dc, label, y);
    }
}
