// Drawing the graph: frame, titles, grid, curves, legend and notes, composed
// off-screen and copied to the control in one transfer.
#include "graph/CGraphView.h"

#include "graph/GraphGeometry.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>

using platform::DrawSurface;
using platform::HAlign;
using platform::Pen;
using platform::Rect;
using platform::VAlign;

namespace {

const platform::Color kBlack = platform::MakeColor(0, 0, 0);
const platform::Color kRed = platform::MakeColor(255, 0, 0);
const platform::Color kGridGrey = platform::MakeColor(172, 172, 172);

// Half-size of the X drawn at every point when point marks are on.
constexpr int kPointMarkHalf = 2;

void DrawPointMark(DrawSurface& dc, QPoint p)
{
    const int x = p.x();
    const int y = p.y();
    dc.Line(QPoint(x - kPointMarkHalf, y - kPointMarkHalf),
        QPoint(x + kPointMarkHalf + 1, y + kPointMarkHalf + 1));
    dc.Line(QPoint(x + kPointMarkHalf, y - kPointMarkHalf),
        QPoint(x - kPointMarkHalf - 1, y + kPointMarkHalf + 1));
}

// Every grid label: at least four characters, two decimals.
platform::CP932Text GridLabel(double value)
{
    char label[64];
    std::snprintf(label, sizeof label, "%4.2f", value);
    return platform::CP932Text(label);
}

} // namespace

struct CGraphView::Pens {
    Pen frame;
    Pen grid;
    Pen zeroLine;
    Pen curve[kCurveCount];
};

void CGraphView::OnPaint()
{
    // Composed at the screen's pixel ratio in logical coordinates: texts are
    // drawn at the device's resolution, lines keep their logical places.
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size();
    QImage image(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio), QImage::Format_RGB32);
    // Without an off-screen image the control keeps its erased background.
    if (image.isNull())
        return;
    image.setDevicePixelRatio(ratio);
    {
        DrawSurface offScreen(&image);
        Render(offScreen, size);
    }
    DrawSurface screen(this);
    screen.DrawImage(0, 0, image);
}

void CGraphView::Render(DrawSurface& dc, QSize size)
{
    RecalcLayout(Rect { 0, 0, size.width(), size.height() });

    const Pens pens { Pen(platform::PenSolid, 1, m_crFore), Pen(platform::PenSolid, 1, kGridGrey),
        Pen(platform::PenSolid, 2, m_crFore),
        { Pen(m_nCurveStyle[0], 1, m_crCurve[0]), Pen(m_nCurveStyle[1], 1, m_crCurve[1]),
            Pen(m_nCurveStyle[2], 1, m_crCurve[2]), Pen(m_nCurveStyle[3], 1, m_crCurve[3]) } };
    dc.SetTextColor(m_crFore);
    dc.SetBkMode(m_nBkMode);
    dc.SetBkColor(m_crBack);
    dc.SelectPen(pens.frame);
    dc.SelectBrush(m_crBack);
    dc.SelectFont(*m_tickLabelFont);

    DrawFrameAndTitles(dc, pens);
    if (!(m_xMax - m_xMin > 0.0))
        return;
    DrawHorizontalGrid(dc, pens);
    DrawVerticalGrid(dc, pens);
    DrawCurves(dc, pens);
    DrawLegendAndNotes(dc, pens);
    DrawMarkers(dc);
}

void CGraphView::DrawFrameAndTitles(DrawSurface& dc, const Pens& pens)
{
    const Rect& c = m_rcClient;
    dc.Rectangle(c);
    dc.SetClipRect(c);

    dc.SelectPen(pens.frame);
    if (m_bYAxisLine)
        dc.Line(m_ptYAxisEnd, m_ptOrigin);
    if (m_bXAxisLine)
        dc.Line(m_ptOrigin, m_ptXAxisEnd);

    // The warning follows the y title; without one it takes the title's place.
    int warningLeft = c.left + 3;
    int warningTop = c.top + 3;
    dc.SelectFont(*m_titleFont);
    if (!m_szYTitle.IsEmpty()) {
        dc.SetTextColor(kBlack);
        const int w = dc.MeasureText(m_szYTitle).width();
        const Rect rect { c.left + 3, c.top + 3, c.left + 3 + w + 5, c.top + 3 + m_nFontHeight + 3 };
        dc.DrawText(m_szYTitle, rect, HAlign::Left, VAlign::Top);
        warningLeft = rect.right + 5;
        warningTop = rect.top;
    }
    if (!m_strWarning.IsEmpty()) {
        dc.SetTextColor(kRed);
        const QSize size = dc.MeasureText(m_strWarning);
        const Rect rect { warningLeft, warningTop, warningLeft + size.width() + 10,
            warningTop + size.height() };
        dc.DrawText(m_strWarning, rect, HAlign::Left, VAlign::Top);
    }
    if (!m_szXTitle.IsEmpty()) {
        dc.SetTextColor(kBlack);
        dc.DrawText(
            m_szXTitle, Rect { c.left, c.top, c.right - 3, c.bottom - 3 }, HAlign::Right, VAlign::Bottom);
    }
    dc.SelectFont(*m_tickLabelFont);
}

void CGraphView::DrawYGridLabel(DrawSurface& dc, const platform::CP932Text& label, int y)
{
    if (!m_bYLabels)
        return;
    // Right-aligned 4 pixels from the left edge, its middle 2 pixels below the line.
    const int left = m_rcClient.left + 4;
    const int h = m_tickLabelFont->Metrics().height();
    const int w = dc.MeasureText(label).width();
    dc.SetTextColor(kBlack);
    dc.DrawText(label, Rect { left, y - h / 2 - 2, left + w, y + h / 2 + 2 }, HAlign::Right, VAlign::Bottom);
}

void CGraphView::DrawHorizontalGrid(DrawSurface& dc, const Pens& pens)
{
    dc.SelectPen(pens.grid);
    if (m_bLogScale) {
        DrawLogGrid(dc);
        return;
    }
    const auto drawLine = [&](double value, int y) {
        dc.Line(QPoint(m_ptOrigin.x(), y), QPoint(m_ptXAxisEnd.x(), y));
        DrawYGridLabel(dc, GridLabel(value), y);
    };

    // Of the positions that fall on one pixel row only the last one shows:
    // its line and its label cover those of the others.
    const std::vector<double> positions = graph::GridPositions(m_yMin, m_yMax, m_yStep);
    const auto rowOf = [&](std::size_t i) { return DataToPoint(m_xMin, positions[i]).y(); };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int y = rowOf(i);
        if (i + 1 < positions.size() && rowOf(i + 1) == y)
            continue;
        drawLine(positions[i], y);
    }
    if (m_bYZeroLine && m_yMin < 0.0 && 0.0 < m_yMax) {
        dc.SelectPen(pens.zeroLine);
        drawLine(0.0, DataToPoint(m_xMin, 0.0).y());
        dc.SelectPen(pens.grid);
    }
}

void CGraphView::DrawVerticalGrid(DrawSurface& dc, const Pens& pens)
{
    const int h = m_tickLabelFont->Metrics().height();
    const int bottom = std::min(m_rcClient.bottom - 2, m_ptOrigin.y() + h + 2);
    const auto drawLine = [&](int x) { dc.Line(QPoint(x, m_ptOrigin.y()), QPoint(x, m_ptYAxisEnd.y())); };
    const auto drawLabel = [&](double value, int x) {
        const platform::CP932Text label = GridLabel(value);
        const int w = dc.MeasureText(label).width();
        dc.SetTextColor(kBlack);
        dc.DrawText(
            label, Rect { x - w / 2 - 2, bottom - h, x + w / 2 + 2, bottom }, HAlign::Center, VAlign::Bottom);
    };

    dc.SelectPen(pens.grid);
    // Positions are numbered from 1; only the even-numbered ones carry their
    // value, so that wide labels never touch. Of the positions that fall on
    // one pixel column only the last line and the last label show, in the
    // order in which they would be drawn one by one.
    const std::vector<double> positions = graph::GridPositions(m_xMin, m_xMax, m_xStep);
    const auto columnOf = [&](std::size_t i) { return DataToPoint(positions[i], m_yMin).x(); };
    std::size_t first = 0; // of the positions on the current column
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int x = columnOf(i);
        if (i + 1 < positions.size() && columnOf(i + 1) == x)
            continue;
        // The last position is even-numbered, or the one before it is, if
        // it falls on this column too; its line then crosses the label.
        const bool lastLabelled = (i + 1) % 2 == 0;
        if (m_bXLabels && !lastLabelled && i > first)
            drawLabel(positions[i - 1], x);
        drawLine(x);
        if (m_bXLabels && lastLabelled)
            drawLabel(positions[i], x);
        first = i + 1;
    }
    if (m_bXZeroLine && m_xMin < 0.0 && 0.0 < m_xMax) {
        dc.SelectPen(pens.zeroLine);
        drawLine(DataToPoint(0.0, m_yMin).x());
        dc.SelectPen(pens.grid);
    }
}

void CGraphView::DrawCurves(DrawSurface& dc, const Pens& pens)
{
    for (int k = 0; k < kCurveCount; ++k) {
        if (!m_bCurveVisible[k] || !m_pY[k])
            continue;
        const double* y = m_pY[k].get();
        dc.SelectPen(pens.curve[k]);
        m_polyline.clear();
        for (int i = 0; i < m_nPoints; ++i) {
            // Points outside the x range, and values that are not numbers,
            // are left out; the line joins their neighbours.
            if (!(m_xMin <= m_pX[i] && m_pX[i] <= m_xMax) || std::isnan(y[i]))
                continue;
            // A logarithmic axis has no place for a value that is not
            // positive: the curve breaks there.
            if (m_bLogScale && !(y[i] > 0.0)) {
                DrawCurvePiece(dc);
                continue;
            }
            m_polyline.push_back(DataToPoint(m_pX[i], y[i]));
        }
        DrawCurvePiece(dc);
    }
}

void CGraphView::DrawCurvePiece(DrawSurface& dc)
{
    dc.Polyline(m_polyline.data(), static_cast<int>(m_polyline.size()));
    // A piece of one point, between two breaks, still shows as a dot.
    if (m_polyline.size() == 1 && m_bLogScale)
        dc.Line(m_polyline.front(), m_polyline.front() + QPoint(1, 0));
    if (m_bPointMarks) {
        for (QPoint p : m_polyline)
            DrawPointMark(dc, p);
    }
    m_polyline.clear();
}

void CGraphView::DrawLegendAndNotes(DrawSurface& dc, const Pens& pens)
{
    dc.SelectFont(*m_titleFont);
    bool takesPart[kCurveCount];
    int widest = 0;
    int height = 0;
    for (int k = 0; k < kCurveCount; ++k) {
        takesPart[k] = m_bCurveVisible[k] && !m_strLegend[k].IsEmpty();
        if (!takesPart[k])
            continue;
        const QSize size = dc.MeasureText(m_strLegend[k]);
        if (size.width() > widest) {
            widest = size.width();
            height = size.height();
        }
    }
    if (widest == 0)
        return;

    const int x0 = m_rcClient.right - widest - 50;
    // The first row belongs to curve 1 even when it takes no part.
    int row = 10;
    for (int k = 0; k < kCurveCount; ++k) {
        if (k > 0 && takesPart[k])
            row += height + 4;
        if (!takesPart[k])
            continue;
        dc.SelectPen(pens.curve[k]);
        dc.Line(QPoint(x0, row + height / 2), QPoint(x0 + 40, row + height / 2));
        dc.SetTextColor(m_crCurve[k]);
        dc.DrawText(m_strLegend[k], Rect { x0 + 45, row, x0 + 40 + widest, row + height }, HAlign::Center,
            VAlign::Bottom);
    }

    // Notes stand right-aligned under the legend after one empty row, in the
    // colours of curves 1 and 3.
    row += height + 10;
    const int noteCurve[kNoteCount] = { 0, 2 };
    for (int n = 0; n < kNoteCount; ++n) {
        if (m_strNote[n].IsEmpty())
            continue;
        row += height + 4;
        const QSize size = dc.MeasureText(m_strNote[n]);
        dc.SetTextColor(m_crCurve[noteCurve[n]]);
        dc.DrawText(m_strNote[n],
            Rect { m_rcClient.right - size.width() - 10, row, m_rcClient.right, row + size.height() },
            HAlign::Center, VAlign::Bottom);
    }
}
