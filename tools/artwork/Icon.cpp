#include "Icon.h"

#include "Palette.h"
#include "SpectrumShape.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace artwork {

QImage DrawIcon(int size, double scale)
{
    const int pixels = static_cast<int>(std::lround(size * scale));
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double unit = pixels / 32.0; // the design is drawn on a 32-pixel square
    QLinearGradient night(0, 0, 0, pixels);
    night.setColorAt(0, kNightTop);
    night.setColorAt(1, kNightBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(night);
    painter.drawRoundedRect(QRectF(0, 0, pixels, pixels), 6 * unit, 6 * unit);

    // Whole pixels for the baseline, so that it stays one sharp row.
    const QRectF plot(5 * unit, 5 * unit, 22 * unit, std::round(20 * unit) + 0.5);
    DrawSpectrum(painter, plot, (size >= 32 ? 1.6 : 1.1) * scale);
    return image;
}

} // namespace artwork
