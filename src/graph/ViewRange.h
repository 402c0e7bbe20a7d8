// The energy window of the main graph when the user zooms and pans it, and
// the values it shows there: window arithmetic free of any drawing.
#pragma once

#include <vector>

namespace graph {

struct XRange {
    double lo = 0.0;
    double hi = 0.0;
    double Width() const { return hi - lo; }
};

inline bool operator==(const XRange& a, const XRange& b) { return a.lo == b.lo && a.hi == b.hi; }

// Every energy the main graph can show, and the narrowest window it zooms to.
constexpr XRange kWholeEnergyRange { 0.0, 3499.0 };
constexpr double kNarrowestWindow = 10.0;

// range held inside bounds and at least minWidth wide: a narrower range
// widens about its middle, a range reaching past a bound moves back inside
// with its width; nothing is wider than bounds.
XRange KeepInside(XRange range, XRange bounds, double minWidth);

// range shrunk by factor (above 1 zooms in, below 1 out) about anchor, which
// keeps its place on the screen; then held inside bounds.
XRange ZoomAround(XRange range, double anchor, double factor, XRange bounds, double minWidth);

// range moved by delta, then held inside bounds.
XRange PanBy(XRange range, double delta, XRange bounds, double minWidth);

// The spacing of the vertical grid lines for a window of this width: the
// smallest 1, 2, 2.5 or 5 times a power of ten that gives fewer than 14
// lines (250 for the whole 0 to 3499 keV).
double WindowGridStep(double width);

// Widens (lo, hi) over the values ys[i] whose xs[i] lies in [xLo, xHi];
// with positiveOnly, over the values above zero only. Not-a-number values
// take no part.
void ExtendRangeWithin(
    const double* xs, const double* ys, int count, XRange window, bool positiveOnly, double& lo, double& hi);

} // namespace graph
