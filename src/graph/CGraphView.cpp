/*
 * Keeps the graph's state: point buffers, curve styles, flags, margins and texts. SetPointCount
 * must come before the values, since they are accepted only below the current count. The x buffer
 * and curve 1 are allocated there, the other curves when their first value arrives. Many setters
 * only store their value; a repaint follows where a method calls Invalidate, in some cases only if
 * its redraw argument is set.
 */
#include "graph/CGraphView.h"

#include "graph/GraphFonts.h"

#include <cstring>
#include <new>

namespace {

// A zeroed buffer of n doubles, or none when memory runs out: the callers
// then keep the buffer absent, which every reader already handles.
std::unique_ptr<double[]> AllocateZeroed(int n)
{
    // The trailing parentheses zero the array, so points not yet set read as 0.
    return std::unique_ptr<double[]>(new (std::nothrow) double[static_cast<std::size_t>(n)]());
}

platform::CP932Text Title(const char* text)
{
    if (text == nullptr)
        return platform::CP932Text();
    // The bounded length means that no byte beyond the limit is read, even if the text is longer.
    return platform::CP932Text(text, strnlen(text, CGraphView::kMaxTitleBytes));
}

} // namespace

CGraphView::CGraphView(QWidget* parent)
    : platform::CStatic(parent)
    , m_crCurve{platform::MakeColor(0, 0, 0), platform::MakeColor(0, 0, 0),
                platform::MakeColor(255, 0, 0), platform::MakeColor(255, 0, 0)}
    , m_crBack(platform::MakeColor(255, 255, 255))
    , m_crFore(platform::MakeColor(0, 0, 0))
    , m_titleFont(graph::SharedTitleFont())
    , m_tickLabelFont(graph::SharedTickLabelFont())
{
    // Every repaint covers the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ComputeGridSteps();
}

void CGraphView::FreeBuffers()
{
    m_pX.reset();
    for (std::unique_ptr<double[]>& curve : m_pY)
        curve.reset();
    m_nPoints = 0;
}

void CGraphView::SetPointCount(int n)
{
    if (n < 0)
        n = 0;
    // Growing discards the x values and all four curves, so they must be filled again. Going from
    // 1024 points to 512 keeps the buffers; going back to 1024 starts from zeros.
    if (n > m_nPoints)
        FreeBuffers();
    if (!m_pX)
        m_pX = AllocateZeroed(n);
    if (!m_pY[0])
        m_pY[0] = AllocateZeroed(n);
    // The count is nonzero only while both buffers exist. SetXValue relies on this and checks only
    // the index.
    if (!m_pX || !m_pY[0]) {
        FreeBuffers();
        return;
    }
    m_nPoints = n;
}

void CGraphView::SetXValue(int index, double x)
{
    if (index >= 0 && index < m_nPoints)
        m_pX[index] = x;
}

void CGraphView::SetCurveValue(int curve, int index, double y)
{
    if (!IsCurve(curve) || index < 0 || index >= m_nPoints)
        return;
    std::unique_ptr<double[]>& values = m_pY[curve - 1];
    // If the allocation fails, the value is dropped and the curve stays absent; the next call
    // tries again.
    if (!values)
        values = AllocateZeroed(m_nPoints);
    if (values)
        values[index] = y;
}

void CGraphView::SetCurveVisible(int curve, int visible)
{
    if (IsCurve(curve))
        m_bCurveVisible[curve - 1] = visible;
}

void CGraphView::SetCurvesVisible(int visible1, int visible2, int visible3, int visible4, int redraw)
{
    m_bCurveVisible[0] = visible1;
    m_bCurveVisible[1] = visible2;
    m_bCurveVisible[2] = visible3;
    m_bCurveVisible[3] = visible4;
    // With redraw at 0, several changes can be made before one repaint.
    if (redraw)
        Invalidate();
}

void CGraphView::SetCurveColor(int curve, platform::Color color)
{
    if (IsCurve(curve))
        m_crCurve[curve - 1] = color;
}

void CGraphView::SetCurveStyle(int curve, int style)
{
    if (IsCurve(curve))
        m_nCurveStyle[curve - 1] = style;
}

void CGraphView::SetPointMarks(int on)
{
    m_bPointMarks = on;
}

void CGraphView::SetAxisLines(int xAxisLine, int yAxisLine, int redraw)
{
    m_bXAxisLine = xAxisLine;
    m_bYAxisLine = yAxisLine;
    if (redraw)
        Invalidate();
}

void CGraphView::SetMargins(const platform::Rect& margins, int redraw)
{
    m_rcMargin = margins;
    // The layout depends on the margins, so it is recalculated even when no repaint is asked for.
    RecalcLayout();
    if (redraw)
        Invalidate();
}

void CGraphView::SetMarkerLines(int on)
{
    m_bMarkerLines = on;
    Invalidate();
}

void CGraphView::SetMarkerTicks(int on)
{
    m_bMarkerTicks = on;
    Invalidate();
}

void CGraphView::SetXTitle(const char* text)
{
    m_szXTitle = Title(text);
}

void CGraphView::SetYTitle(const char* text)
{
    m_szYTitle = Title(text);
}

void CGraphView::SetLegendText(int curve, const char* text)
{
    if (IsCurve(curve))
        m_strLegend[curve - 1] = platform::CP932Text(text);
}

void CGraphView::SetNoteText(int note, const char* text)
{
    if (note >= 1 && note <= kNoteCount)
        m_strNote[note - 1] = platform::CP932Text(text);
}

void CGraphView::SetWarningText(const char* text)
{
    m_strWarning = platform::CP932Text(text);
}

const double* CGraphView::GetCurveValues(int curve) const
{
    // Null for a number out of range and also for a curve that has no buffer yet.
    return IsCurve(curve) ? m_pY[curve - 1].get() : nullptr;
}

const char* CGraphView::GetLegendText(int curve) const
{
    // A number out of range gives an empty string, so the result can be used as text without a
    // null check.
    return IsCurve(curve) ? m_strLegend[curve - 1].Bytes().c_str() : "";
}

const char* CGraphView::GetNoteText(int note) const
{
    return note >= 1 && note <= kNoteCount ? m_strNote[note - 1].Bytes().c_str() : "";
}
