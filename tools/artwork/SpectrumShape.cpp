/*
 * Turns a fixed formula over 0 to 1 into a curve scaled to the caller's rectangle, then paints it
 * in layers. One sampled path serves both the filled region and the line, so their edges coincide.
 * The painter's pen and brush are left changed.
 */
#include "SpectrumShape.h"

#include "Palette.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

    double Peak(double t, double centre, double width)
    {
        const double z = (t - centre) / width;
        return std::exp(-z * z);
    }

    // Height at t (0 left, 1 right), from 0 to 1.
    double SpectrumHeight(double t)
    {
        const double continuum = 0.52 * std::exp(-3.0 * t) + 0.06;
        // At t = 0.62 the sum is about 0.14 + 0.92 = 1.06, so the cap keeps the tall peak inside
        // the area.
        return std::min(1.0, continuum + 0.92 * Peak(t, 0.62, 0.05) + 0.22 * Peak(t, 0.28, 0.045));
    }

    // The curve sampled every half pixel across area.
    QPainterPath SpectrumLine(const QRectF& area)
    {
        QPainterPath path;
        const int samples = static_cast<int>(area.width() * 2);
        for (int i = 0; i <= samples; ++i) {
            const double t = static_cast<double>(i) / samples;
            const QPointF point(
                area.left() + t * area.width(), area.bottom() - SpectrumHeight(t) * area.height());
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        return path;
    }

} // namespace

void DrawSpectrum(QPainter& painter, const QRectF& area, double lineWidth)
{
    const QPainterPath line = SpectrumLine(area);
    // Only the copy is closed, so the line gets no strokes down the sides.
    QPainterPath fill = line;
    fill.lineTo(area.bottomRight());
    fill.lineTo(area.bottomLeft());
    fill.closeSubpath();

    painter.setPen(Qt::NoPen);
    painter.setBrush(kFill);
    painter.drawPath(fill);

    // Without this, drawing the open line path would fill it a second time.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBaseline, 1.0));
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    painter.setPen(QPen(kLine, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
}

} // namespace artwork
