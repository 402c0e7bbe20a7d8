#include "platform/DrawTools.h"

#include "platform/Text.h"

#include <algorithm>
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

LineTrace::LineTrace(const Pen& pen, const QRect& bounds)
    : m_width(pen.Width())
    , m_dashes(pen.Dashes())
    , m_dashLeft(m_dashes.empty() ? 0 : m_dashes[0])
    , m_bounds(bounds)
{
}

void LineTrace::Add(QPoint a, QPoint b)
{
    // Bresenham's walk from a towards b along the longer axis, stopping
    // before b; "major" is the coordinate along that axis, "minor" the other.
    const bool alongX = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const int majorFrom = alongX ? a.x() : a.y();
    const int minorFrom = alongX ? a.y() : a.x();
    const int majorDelta = (alongX ? b.x() : b.y()) - majorFrom;
    const int minorDelta = (alongX ? b.y() : b.x()) - minorFrom;
    const int steps = std::abs(majorDelta);
    const int minorSteps = std::abs(minorDelta);
    const int majorStep = majorDelta < 0 ? -1 : 1;
    const int minorStep = minorDelta < 0 ? -1 : 1;

    // Only the steps whose pixels can fall within the bounds are walked, so
    // that a line running far off the picture costs no more than its visible
    // part; the others only advance the dashes.
    const int boundLo = (alongX ? m_bounds.left() : m_bounds.top()) - m_width;
    const int boundHi = (alongX ? m_bounds.right() : m_bounds.bottom()) + m_width;
    const int stepsToLo = majorStep * (boundLo - majorFrom);
    const int stepsToHi = majorStep * (boundHi - majorFrom);
    const int first = std::clamp(std::min(stepsToLo, stepsToHi), 0, steps);
    const int last = std::clamp(std::max(stepsToLo, stepsToHi) + 1, first, steps);

    AdvanceDashes(first);
    // The state the walk has after its first steps: the error term starts at
    // steps / 2 and loses minorSteps per step, gaining steps at every move
    // along the minor axis, which keeps it from going below zero.
    const long long start = static_cast<long long>(steps / 2);
    const long long owed = static_cast<long long>(first) * minorSteps - start;
    const long long moves = owed > 0 ? (owed + steps - 1) / steps : 0;
    long long error = start - static_cast<long long>(first) * minorSteps + moves * steps;
    int major = majorFrom + majorStep * first;
    int minor = minorFrom + minorStep * static_cast<int>(moves);
    for (int i = first; i < last; ++i) {
        AddPixel(alongX ? major : minor, alongX ? minor : major, alongX);
        error -= minorSteps;
        if (error < 0) {
            error += steps;
            minor += minorStep;
        }
        major += majorStep;
    }
    AdvanceDashes(steps - last);
}

bool LineTrace::NextDash()
{
    if (m_dashes.empty())
        return true;
    const bool on = m_dashIndex % 2 == 0;
    if (--m_dashLeft == 0) {
        m_dashIndex = (m_dashIndex + 1) % static_cast<int>(m_dashes.size());
        m_dashLeft = m_dashes[m_dashIndex];
    }
    return on;
}

void LineTrace::AdvanceDashes(int steps)
{
    if (m_dashes.empty())
        return;
    int period = 0;
    for (int length : m_dashes)
        period += length;
    for (int i = steps % period; i > 0; --i)
        NextDash();
}

void LineTrace::AddPixel(int x, int y, bool alongX)
{
    if (!NextDash()) {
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
