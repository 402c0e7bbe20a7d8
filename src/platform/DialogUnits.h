// Dialog units to pixels. The horizontal unit is a quarter of the dialog
// font's average Latin letter width, the vertical unit an eighth of its height.
#pragma once

#include "platform/Rect.h"

class QFont;

namespace platform {

struct DialogBaseUnits {
    int x = 0; // average width of the 52 letters A-Z, a-z, rounded
    int y = 0; // font height
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// One horizontal or vertical length, rounded to the nearest pixel.
int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base);
int VerticalUnitsToPixels(int units, const DialogBaseUnits& base);

// A template rectangle (x, y, width, height in dialog units) in pixels;
// position and size are converted one by one, as dialogs are built.
Rect DialogRectToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base);

} // namespace platform
