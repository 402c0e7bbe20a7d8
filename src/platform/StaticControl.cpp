#include "platform/StaticControl.h"

namespace platform {

CStatic::CStatic(QWidget* parent)
    : QWidget(parent)
{
    // Erasing: the palette's background is laid down before every paint.
    setAutoFillBackground(true);
}

void CStatic::Invalidate()
{
    update();
}

Rect CStatic::GetClientRect() const
{
    return Rect{0, 0, width(), height()};
}

void CStatic::paintEvent(QPaintEvent*)
{
    OnPaint();
}

} // namespace platform
