#include "Logo.h"

#include "Palette.h"
#include "SpectrumShape.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace artwork {

namespace {

    constexpr int kMargin = 6;
    constexpr int kNameBaseline = 23; // the name has no descenders: the spectrum starts below it
    constexpr int kSpectrumTop = 27;

    // The largest bold face in which the name fits the width and its capitals
    // stand between the top margin and the baseline.
    QFont NameFont(const QString& name, int width)
    {
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setHintingPreference(QFont::PreferFullHinting);
        for (int pixels = 32; pixels > 8; --pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            if (metrics.horizontalAdvance(name) <= width
                && metrics.capHeight() <= kNameBaseline - kMargin + 1)
                break;
        }
        return font;
    }

} // namespace

QImage DrawLogo(int scale)
{
    QImage image(kLogoWidth * scale, kLogoHeight * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale); // drawn in the logo's own pixels
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient night(0, 0, 0, kLogoHeight);
    night.setColorAt(0, kNightTop);
    night.setColorAt(1, kNightBottom);
    painter.fillRect(QRect(0, 0, kLogoWidth, kLogoHeight), night);

    // The baseline on a pixel centre, so that it stays one sharp row.
    const QRectF plot(
        kMargin, kSpectrumTop, kLogoWidth - 2 * kMargin, kLogoHeight - kMargin - kSpectrumTop + 0.5);
    DrawSpectrum(painter, plot, 1.4);

    const QString name = QStringLiteral("Vellumir");
    const QFont font = NameFont(name, kLogoWidth - 2 * kMargin);
    painter.setFont(font);
    painter.setPen(kLettering);
    const int left = (kLogoWidth - QFontMetrics(font).horizontalAdvance(name)) / 2;
    painter.drawText(QPoint(left, kNameBaseline), name);
    return image;
}

} // namespace artwork
