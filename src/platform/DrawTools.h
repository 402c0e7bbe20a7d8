// Pens and fonts of the drawing surface, made once and selected as often as
// needed.
#pragma once

#include "platform/Color.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>

namespace platform {

// Pen styles as the preferences number them.
enum PenStyle { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4 };

// A pen of one of the five styles (an unknown style draws solid), 1 or more
// pixels wide. Dashes are counted in pixels and run on across the segments of
// a polyline; a line never draws its end pixel.
class Pen {
public:
    Pen(int style, int width, Color color);

    const QPen& QtPen() const { return m_pen; }

private:
    QPen m_pen;
};

enum FontWeight { FontNormal = 400, FontBlack = 900 };

// A font chosen by pixel height, weight, pitch and face name (CP932; null
// leaves the face to the system). Glyphs are drawn without antialiasing.
class Font {
public:
    Font(int pixelHeight, int weight, bool fixedPitch, const char* faceCP932);

    const QFont& QtFont() const { return m_font; }
    const QFontMetrics& Metrics() const { return m_metrics; }

private:
    QFont m_font;
    QFontMetrics m_metrics;
};

} // namespace platform
