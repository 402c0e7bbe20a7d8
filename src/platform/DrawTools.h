// Pens and fonts of the drawing surface, made once and selected as often as
// needed, and the pixels a pen sets along its lines.
#pragma once

#include "platform/Color.h"

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <vector>

namespace platform {

// Pen styles as the preferences number them.
enum PenStyle { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4 };

// A pen of one of the five styles (an unknown style draws solid), 1 or more
// pixels wide. Dashes are counted in pixels along the line and run on across
// the segments of a polyline.
class Pen {
public:
    Pen(int style, int width, Color color);

    Color GetColor() const { return m_color; }
    int Width() const { return m_width; }
    // Lengths in pixels, on and off in turn; empty for a solid pen.
    const std::vector<int>& Dashes() const { return m_dashes; }

private:
    Color m_color;
    int m_width;
    std::vector<int> m_dashes;
};

// The pixels that a pen sets along lines, gathered into rectangles.
//
// A line from a to b sets the pixels of the straight line from a up to but
// not including b, in every direction: one pixel per step along the longer
// axis. A pen w pixels wide covers, across that axis, the w pixels from
// w/2 before the line's own pixel (a 2-pixel pen adds the row above a
// horizontal line and the column left of a vertical one). Dashes advance by
// one pixel per step, also over the pixels they leave out.
class LineTrace {
public:
    // Pixels outside bounds may be left out.
    LineTrace(const Pen& pen, const QRect& bounds);

    // Adds the line from a to b; its dashes go on from the previous line.
    void Add(QPoint a, QPoint b);

    // Rectangles covering every pixel added so far, in drawing order.
    const std::vector<QRect>& Rects();

private:
    void AddPixel(int x, int y, bool alongX);
    void FlushRun();
    // Whether the dashes set the current step, moving on to the next one.
    bool NextDash();
    void AdvanceDashes(int steps);

    int m_width;
    const std::vector<int>& m_dashes;
    int m_dashIndex = 0;
    int m_dashLeft = 0;
    QRect m_bounds;
    std::vector<QRect> m_rects;
    // The run of pixels being gathered: one row (alongX) or one column.
    bool m_inRun = false;
    bool m_runAlongX = false;
    int m_runFixed = 0;
    int m_runFrom = 0;
    int m_runTo = 0;
};

enum FontWeight { FontNormal = 400, FontBlack = 900 };

// A font chosen by pixel height, weight, pitch and face name (CP932; null
// leaves the face to the system). Glyphs are drawn without antialiasing.
// A heavy weight (700 and more) is drawn as the face's regular glyphs struck
// twice, one pixel apart: strokes thicken sideways only, so the parts of a
// glyph (the bar and the dot of "！") stay apart at small sizes, and every
// character keeps its regular advance.
class Font {
public:
    Font(int pixelHeight, int weight, bool fixedPitch, const char* faceCP932);

    const QFont& QtFont() const { return m_font; }
    const QFontMetrics& Metrics() const { return m_metrics; }
    bool IsStruckTwice() const { return m_struckTwice; }

private:
    QFont m_font;
    QFontMetrics m_metrics;
    bool m_struckTwice = false;
};

} // namespace platform
