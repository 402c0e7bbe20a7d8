// Where the main window opens: centred on the primary screen at its current
// size on the first start, otherwise at the restored rectangle saved in the
// preference record, pulled back inside where it would stick out past the
// primary screen's right or bottom edge. A saved rectangle that is damaged
// (its edges out of order or beyond what an int holds, or so far out that the
// window would show on no screen at all) opens the window as on a first start.
#pragma once

#include "platform/Rect.h"

#include <QSize>
#include <vector>

struct PrefRecord;

// windowSize: the window's current outer size; screen: the primary screen's
// size; screens: the rectangles of all screens. Returns the outer rectangle.
platform::Rect PlaceMainWindow(
    const PrefRecord& prefs, QSize windowSize, QSize screen, const std::vector<platform::Rect>& screens);
