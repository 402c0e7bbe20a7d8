/*
 * Derives a font's base units and scales dialog units by them, a quarter of the base across and an
 * eighth down, in integer arithmetic throughout.
 */
#include "platform/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace platform {

namespace {

// units × base ÷ divisor, rounded half away from zero.
int Scale(int units, int base, int divisor)
{
    // The product is taken in 64 bits so that it cannot overflow before the division. 14 / 4 gives
    // 4 and -14 / 4 gives -4.
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width52 = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halving last rounds the average: a total of 338 gives (13 + 1) / 2 = 7.
    return DialogBaseUnits{(width52 / 26 + 1) / 2, metrics.height()};
}

int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base)
{
    return Scale(units, base.x, 4);
}

int VerticalUnitsToPixels(int units, const DialogBaseUnits& base)
{
    return Scale(units, base.y, 8);
}

Rect DialogRectToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base)
{
    const int left = HorizontalUnitsToPixels(x, base);
    const int top = VerticalUnitsToPixels(y, base);
    return Rect{left, top, left + HorizontalUnitsToPixels(cx, base), top + VerticalUnitsToPixels(cy, base)};
}

} // namespace platform
