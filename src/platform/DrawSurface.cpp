#include "platform/DrawSurface.h"

#include <QImage>
#include <QPaintDevice>

namespace platform {

namespace {

const Font& DefaultFont()
{
    static const Font font(12, FontNormal, false, nullptr);
    return font;
}

} // namespace

DrawSurface::DrawSurface(QPaintDevice* device)
    : m_painter(device)
    , m_pen(Pen(PenSolid, 1, MakeColor(0, 0, 0)).QtPen())
    , m_font(DefaultFont())
    , m_brushColor(Qt::white)
    , m_textColor(Qt::black)
    , m_bkColor(Qt::white)
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                 QPainter::SmoothPixmapTransform,
                             false);
    // Areas are filled explicitly; shapes are only stroked.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(m_pen);
    m_painter.setFont(m_font.QtFont());
}

void DrawSurface::SelectPen(const Pen& pen)
{
    m_pen = pen.QtPen();
    m_painter.setPen(m_pen);
}

void DrawSurface::SelectFont(const Font& font)
{
    m_font = font;
    m_painter.setFont(font.QtFont());
}

void DrawSurface::SelectBrush(Color color)
{
    m_brushColor = ToQColor(color);
}

void DrawSurface::SetTextColor(Color color)
{
    m_textColor = ToQColor(color);
}

void DrawSurface::SetBkColor(Color color)
{
    m_bkColor = ToQColor(color);
}

void DrawSurface::SetBkMode(BkMode mode)
{
    m_bkMode = mode;
}

void DrawSurface::SetClipRect(const Rect& rect)
{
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
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    m_painter.fillRect(rect.ToQRect(), m_brushColor);
    // A stroked rectangle grows by the pen: one pixel less keeps it inside.
    m_painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void DrawSurface::Line(QPoint from, QPoint to)
{
    if (m_pen.isCosmetic()) {
        m_painter.drawLine(from, to);
        return;
    }
    // A wide flat-capped line covers [min, max) along each axis whatever its
    // direction; one running towards smaller coordinates must cover
    // (end, start] instead, so it moves one pixel forward on that axis.
    const QPoint shift(to.x() < from.x() ? 1 : 0, to.y() < from.y() ? 1 : 0);
    m_painter.drawLine(from + shift, to + shift);
}

void DrawSurface::Polyline(const QPoint* points, int count)
{
    if (count >= 2)
        m_painter.drawPolyline(points, count);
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
    int x = rect.left;
    if (hAlign == HAlign::Right)
        x = rect.right - size.width();
    else if (hAlign == HAlign::Center)
        x = rect.left + (rect.Width() - size.width()) / 2;
    const int y = vAlign == VAlign::Top ? rect.top : rect.bottom - size.height();

    m_painter.setClipRect(cut);
    if (m_bkMode == BkMode::Opaque)
        m_painter.fillRect(QRect(QPoint(x, y), size) & cut, m_bkColor);
    m_painter.setPen(m_textColor);
    m_painter.drawText(x, y + m_font.Metrics().ascent(), text.Decoded());
    m_painter.setPen(m_pen);
    RestoreClip();
}

void DrawSurface::DrawImage(int x, int y, const QImage& image)
{
    m_painter.drawImage(x, y, image);
}

} // namespace platform
