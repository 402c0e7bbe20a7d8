// Base of the controls that paint themselves (the spectrum graph, the colour
// swatch). It makes no assumption about a parent: a control may be built on
// its own and placed into a dialog later by reparenting and setGeometry.
#pragma once

#include "platform/Rect.h"

#include <QWidget>

namespace platform {

class CStatic : public QWidget {
    Q_OBJECT

public:
    explicit CStatic(QWidget* parent = nullptr);

    // Repaints the whole control, its background erased first.
    void Invalidate();

    // The client area: (0, 0, width, height).
    Rect GetClientRect() const;

protected:
    // Draws the whole control; called for every paint request.
    virtual void OnPaint() = 0;

    void paintEvent(QPaintEvent* event) final;
};

} // namespace platform
