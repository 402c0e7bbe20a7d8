/*
 * Draws shapes, text and images through one QPainter that lives as long as the surface. Pen, brush
 * and colours are kept in members and handed to the painter only while something is drawn. Lines
 * and outlines become pixel rectangles by way of LineTrace and are filled without a painter pen.
 * The clip is remembered here too, because drawing text narrows the painter's clip for a moment
 * and must put it back.
 */
#include "platform/DrawSurface.h"

#include <QImage>
#include <QPaintDevice>

namespace platform {

namespace {

    // Built on first use and shared by all surfaces, each of which starts with a copy.
    const Font& DefaultFont()
    {
        static const Font font(12, FontNormal, false, nullptr);
        return font;
    }

} // namespace

DrawSurface::DrawSurface(QPaintDevice* device)
    : m_painter(device)
    , m_pen(PenSolid, 1, MakeColor(0, 0, 0))
    , m_font(DefaultFont())
    , m_brushColor(Qt::white)
    , m_textColor(Qt::black)
    , m_bkColor(Qt::white)
{
    m_painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform, false);
    // Lines are laid down as filled pixel rectangles; the painter's pen only
    // ever draws glyphs.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setFont(m_font.QtFont());
}

void DrawSurface::SelectPen(const Pen& pen) { m_pen = pen; }

void DrawSurface::SelectFont(const Font& font)
{
    m_font = font;
    m_painter.setFont(font.QtFont());
}

void DrawSurface::SelectBrush(Color color) { m_brushColor = ToQColor(color); }

void DrawSurface::SetTextColor(Color color) { m_textColor = ToQColor(color); }

void DrawSurface::SetBkColor(Color color) { m_bkColor = ToQColor(color); }

void DrawSurface::SetBkMode(BkMode mode) { m_bkMode = mode; }

void DrawSurface::SetClipRect(const Rect& rect)
{
    // Must be set before RestoreClip, which reads it to choose between clipping and none.
    m_clipped = true;
    m_clip = rect.ToQRect();
    RestoreClip();
}

void DrawSurface::RestoreClip()
{
    if (m_clipped)
        m_painter.setClipRect(m_clip);
    else
        m_painter.setClipping(false);
}

void DrawSurface::Rectangle(const Rect& rect)
{
    // An empty or inverted rectangle gets neither fill nor outline.
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    m_painter.fillRect(rect.ToQRect(), m_brushColor);
    // The outline runs along the rectangle's outermost pixels.
    const QPoint corners[] = { { rect.left, rect.top }, { rect.right - 1, rect.top },
        { rect.right - 1, rect.bottom - 1 }, { rect.left, rect.bottom - 1 }, { rect.left, rect.top } };
    // For a rectangle from (0, 0) to (10, 5) the corners lie at x 9 and y 4. The last point, which
    // Polyline leaves out, equals the first, so the outline still closes.
    Polyline(corners, 5);
}

void DrawSurface::Line(QPoint from, QPoint to)
{
    // A new trace starts the dash pattern afresh for each call. It refers to the dashes inside
    // m_pen, so the pen must not change while the trace is in use.
    LineTrace trace(m_pen, DrawingBounds());
    trace.Add(from, to);
    Fill(trace);
}

void DrawSurface::Polyline(const QPoint* points, int count)
{
    LineTrace trace(m_pen, DrawingBounds());
    // Fewer than two points give no segment, and Fill then draws nothing.
    for (int i = 1; i < count; ++i)
        trace.Add(points[i - 1], points[i]);
    Fill(trace);
}

QRect DrawSurface::DrawingBounds() const
{
    // Without a clip rectangle, a square larger than any screen.
    return m_clipped ? m_clip : QRect(-32768, -32768, 65536, 65536);
}

void DrawSurface::Fill(LineTrace& trace)
{
    // Rects also closes the run still being gathered, so the trace cannot be const.
    const std::vector<QRect>& rects = trace.Rects();
    if (rects.empty())
        return;
    // With a pen set, drawRects would add an outline and widen the line.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ToQColor(m_pen.GetColor()));
    m_painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    m_painter.setBrush(Qt::NoBrush);
}

QSize DrawSurface::MeasureText(const CP932Text& text) const
{
    const QFontMetrics& metrics = m_font.Metrics();
    return QSize(metrics.horizontalAdvance(text.Decoded()), metrics.height());
}

void DrawSurface::DrawText(const CP932Text& text, const Rect& rect, HAlign hAlign, VAlign vAlign)
{
    const QRect target = rect.ToQRect();
    const QRect cut = m_clipped ? target & m_clip : target;
    if (cut.isEmpty())
        return;

    const QSize size = MeasureText(text);
    // Centred text wider than the rectangle starts left of it and is cut on both sides: 140 pixels
    // in 100 start at -20.
    int x = rect.left;
    if (hAlign == HAlign::Right)
        x = rect.right - size.width();
    else if (hAlign == HAlign::Center)
        x = rect.left + (rect.Width() - size.width()) / 2;
    const int y = vAlign == VAlign::Top ? rect.top : rect.bottom - size.height();

    // This replaces the painter's clip instead of narrowing it, so cut already includes the
    // surface's own clip.
    m_painter.setClipRect(cut);
    if (m_bkMode == BkMode::Opaque)
        m_painter.fillRect(QRect(QPoint(x, y), size) & cut, m_bkColor);
    m_painter.setPen(m_textColor);
    // drawText expects the baseline, not the top of the cell.
    const int baseline = y + m_font.Metrics().ascent();
    m_painter.drawText(x, baseline, text.Decoded());
    if (m_font.IsStruckTwice())
        m_painter.drawText(x + 1, baseline, text.Decoded());
    RestoreClip();
}

void DrawSurface::DrawImage(int x, int y, const QImage& image) { m_painter.drawImage(x, y, image); }

} // namespace platform
