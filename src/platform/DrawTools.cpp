#include "platform/DrawTools.h"

#include "platform/Text.h"

#include <QList>

namespace platform {

namespace {

// Dash patterns in pixels, on and off in turn.
QList<qreal> DashPattern(int style)
{
    switch (style) {
    case PenDash:
        return {18, 6};
    case PenDot:
        return {3, 3};
    case PenDashDot:
        return {9, 6, 3, 6};
    case PenDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

} // namespace

Pen::Pen(int style, int width, Color color)
    : m_pen(ToQColor(color))
{
    const int pixels = width < 1 ? 1 : width;
    m_pen.setWidth(pixels);
    // A one-pixel pen is cosmetic: its dashes count in device pixels.
    m_pen.setCosmetic(pixels == 1);
    // Flat ends: the end point of a line stays undrawn.
    m_pen.setCapStyle(Qt::FlatCap);
    m_pen.setJoinStyle(Qt::MiterJoin);
    QList<qreal> pattern = DashPattern(style);
    if (!pattern.isEmpty()) {
        // Qt counts dashes in pen widths.
        for (qreal& length : pattern)
            length /= pixels;
        m_pen.setDashPattern(pattern);
    }
}

Font::Font(int pixelHeight, int weight, bool fixedPitch, const char* faceCP932)
    : m_metrics(m_font)
{
    if (faceCP932 != nullptr)
        m_font.setFamily(FromCP932(faceCP932));
    m_font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    m_font.setWeight(static_cast<QFont::Weight>(weight));
    m_font.setFixedPitch(fixedPitch);
    if (fixedPitch)
        m_font.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
    else
        m_font.setStyleStrategy(QFont::NoAntialias);
    m_metrics = QFontMetrics(m_font);
}

} // namespace platform
