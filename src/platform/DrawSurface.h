// A drawing surface over QPainter with the rules the system's pictures rely
// on: no antialiasing, lines that stop short of their end point, single-line
// texts cut at their rectangle and drawn on an opaque cell, rectangular
// clipping, and an image copied in one transfer. Coordinates are logical
// pixels: on a device with a pixel ratio of 2 every pixel of a line covers
// 2 x 2 device pixels, while texts are drawn at the device's resolution.
#pragma once

#include "platform/CP932Text.h"
#include "platform/Color.h"
#include "platform/DrawTools.h"
#include "platform/Rect.h"

#include <QPainter>
#include <QPoint>
#include <QSize>

class QImage;
class QPaintDevice;

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Bottom };
enum class BkMode { Transparent, Opaque };

class DrawSurface {
public:
    // Paints on device (an image, or a widget inside its paint event) with a
    // black pen, a white brush, black text on opaque white cells.
    explicit DrawSurface(QPaintDevice* device);
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    void SelectPen(const Pen& pen);
    void SelectFont(const Font& font);
    void SelectBrush(Color color);
    void SetTextColor(Color color);
    void SetBkColor(Color color);
    void SetBkMode(BkMode mode);

    // Restricts all further drawing to rect.
    void SetClipRect(const Rect& rect);

    // Fills rect with the brush and outlines it with the pen, inside its edges.
    void Rectangle(const Rect& rect);
    // From a up to but not including b, with the pixels of LineTrace.
    void Line(QPoint from, QPoint to);
    // Joins the points in order, the dashes running on from segment to
    // segment; the last point is not drawn.
    void Polyline(const QPoint* points, int count);

    // Width of the text and height of the selected font.
    QSize MeasureText(const CP932Text& text) const;
    // One line in rect, placed by the alignments and cut at rect's edges.
    void DrawText(const CP932Text& text, const Rect& rect, HAlign hAlign, VAlign vAlign);

    void DrawImage(int x, int y, const QImage& image);

private:
    void RestoreClip();
    // Where lines can show: the clip rectangle, if one is set.
    QRect DrawingBounds() const;
    void Fill(LineTrace& trace);

    QPainter m_painter;
    Pen m_pen;
    Font m_font;
    QColor m_brushColor;
    QColor m_textColor;
    QColor m_bkColor;
    BkMode m_bkMode = BkMode::Opaque;
    bool m_clipped = false;
    QRect m_clip;
};

} // namespace platform
