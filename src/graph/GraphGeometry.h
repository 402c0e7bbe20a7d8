// The arithmetic of the spectrum graph, free of any drawing: data ranges,
// grid steps and grid line positions, the plot area inside the control and
// the mapping of data distances to pixels.
#pragma once

#include "platform/Rect.h"

#include <QPoint>
#include <vector>

namespace graph {

// A data range starts from these, so that any value replaces them.
constexpr double kEmptyRangeLo = 1.7e308;
constexpr double kEmptyRangeHi = -1.7e308;

// A grid with more positions than this is left out, so that a step left
// from an earlier range cannot make the repaint run for ever. Below it every
// position is visited; the drawing then keeps the last one on each pixel.
constexpr int kMaxGridPositions = 1 << 20;

// Pixel distances are held within this bound, far beyond any screen and far
// inside the int range, so that huge or infinite values cannot overflow.
constexpr int kMaxPixelDistance = 1000000;

// Widens (lo, hi) over values: a value at or below lo becomes lo, one at or
// above hi becomes hi. Not-a-number values take no part.
void ExtendRange(const double* values, int count, double& lo, double& hi);

// The grid step for a range: the range times 1, 10, ... 10^7 (the first
// product of at least 10 that fits a 32-bit int), rounded down to a multiple
// of 5, divided back and by divisions. False when no multiplier qualifies.
bool FindGridStep(double range, int divisions, double& step);

// Grid lines strictly between lo and hi: the smallest multiple of step above
// lo, then on by repeated addition of step. None when step is not positive,
// a bound is not finite, there would be more than kMaxGridPositions, or the
// addition stops advancing before hi.
std::vector<double> GridPositions(double lo, double hi, double step);

// The plot area inside the client rectangle, margins given as distances from
// each edge.
struct PlotLayout {
    QPoint origin; // plot left, plot bottom
    QPoint xAxisEnd; // plot right, plot bottom
    QPoint yAxisEnd; // plot left, plot top
    int width = 0;
    int height = 0;
};
PlotLayout LayOutPlot(const platform::Rect& client, const platform::Rect& margins);

// distance × scale truncated towards zero, held within ±kMaxPixelDistance;
// not-a-number gives 0.
int ScaledDistance(double distance, double scale);

} // namespace graph
