#include "platform/DrawTools.h"

#include "platform/Text.h"

#include <cstdlib>

namespace platform {

namespace {

    // Dash patterns in pixels, on and off in turn.
    std::vector<int> DashPattern(int style)
    {
        switch (style) {
        case PenDash:
            return { 18, 6 };
        case PenDot:
            return { 3, 3 };
        case PenDashDot:
            return { 9, 6, 3, 6 };
        case PenDashDotDot:
            return { 9, 3, 3, 3, 3, 3 };
        default:
            return {};
        }
    }

} // namespace

Pen::Pen(int style, int width, Color color)
    : m_color(color)
    , m_width(width < 1 ? 1 : width)
    , m_dashes(DashPattern(style))
{
}

LineTrace::LineTrace(const Pen& pen)
    : m_width(pen.Width())
    , m_dashes(pen.Dashes())
    , m_dashLeft(m_dashes.empty() ? 0 : m_dashes[0])
{
}

void LineTrace::Add(QPoint a, QPoint b)
{
    // Bresenham's walk from a towards b, stopping before b.
    const int dx = std::abs(b.x() - a.x());
    const int dy = std::abs(b.y() - a.y());
    const int sx = b.x() < a.x() ? -1 : 1;
    const int sy = b.y() < a.y() ? -1 : 1;
    const bool alongX = dx >= dy;
    const int steps = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    int x = a.x();
    int y = a.y();
    int error = steps / 2;
    for (int i = 0; i < steps; ++i) {
        AddPixel(x, y, alongX);
        error -= minor;
        if (error < 0) {
            error += steps;
            if (alongX)
                y += sy;
            else
                x += sx;
        }
        if (alongX)
            x += sx;
        else
            y += sy;
    }
}

void LineTrace::AddPixel(int x, int y, bool alongX)
{
    bool on = true;
    if (!m_dashes.empty()) {
        on = m_dashIndex % 2 == 0;
        if (--m_dashLeft == 0) {
            m_dashIndex = (m_dashIndex + 1) % static_cast<int>(m_dashes.size());
            m_dashLeft = m_dashes[m_dashIndex];
        }
    }
    if (!on) {
        FlushRun();
        return;
    }
    const int fixed = alongX ? y : x;
    const int along = alongX ? x : y;
    if (m_inRun && m_runAlongX == alongX && m_runFixed == fixed) {
        if (along == m_runTo + 1) {
            m_runTo = along;
            return;
        }
        if (along == m_runFrom - 1) {
            m_runFrom = along;
            return;
        }
    }
    FlushRun();
    m_inRun = true;
    m_runAlongX = alongX;
    m_runFixed = fixed;
    m_runFrom = along;
    m_runTo = along;
}

void LineTrace::FlushRun()
{
    if (!m_inRun)
        return;
    m_inRun = false;
    const int across = m_runFixed - m_width / 2;
    const int length = m_runTo - m_runFrom + 1;
    if (m_runAlongX)
        m_rects.emplace_back(m_runFrom, across, length, m_width);
    else
        m_rects.emplace_back(across, m_runFrom, m_width, length);
}

const std::vector<QRect>& LineTrace::Rects()
{
    FlushRun();
    return m_rects;
}

Font::Font(int pixelHeight, int weight, bool fixedPitch, const char* faceCP932)
    : m_metrics(m_font)
    , m_struckTwice(weight >= QFont::Bold)
{
    if (faceCP932 != nullptr)
        m_font.setFamily(FromCP932(faceCP932));
    m_font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    m_font.setWeight(m_struckTwice ? QFont::Normal : static_cast<QFont::Weight>(weight));
    m_font.setFixedPitch(fixedPitch);
    if (fixedPitch)
        m_font.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
    else
        m_font.setStyleStrategy(QFont::NoAntialias);
    m_metrics = QFontMetrics(m_font);
}

} // namespace platform
