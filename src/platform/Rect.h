// A rectangle given by its four edges. Right and bottom lie just outside it,
// so width = right - left, as the layout arithmetic of the windows counts.
#pragma once

#include <QRect>

namespace platform {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    static Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
};

} // namespace platform
