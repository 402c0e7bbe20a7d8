// Where the main window's controls go when the window is dW wider and dH
// taller than its template: the main graph takes all of the width change and
// half of the height change, the two zoom graphs below it the other half and
// share the width change in the ratio of their template widths, and every
// other control moves right with the window's right edge.
#pragma once

#include "platform/Rect.h"

constexpr int kLayoutRects = 32;

// recorded: the rectangles at template size, the main graph, the low-energy
// zoom and the potassium zoom first; the main graph's width is not 0. Writes the new rectangles into placed.
void ComputeMainLayout(const platform::Rect recorded[kLayoutRects], int dW, int dH,
                       platform::Rect placed[kLayoutRects]);
