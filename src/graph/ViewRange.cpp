/*
 * Zooming and panning first work out a new window and then pass it to KeepInside, which settles
 * the width before the position, so both obey the same limits. The grid step and the value range
 * are computed from a window alone, and nothing is remembered between calls.
 */
#include "graph/ViewRange.h"

#include <algorithm>
#include <cmath>

namespace graph {

XRange KeepInside(XRange range, XRange bounds, double minWidth)
{
    // The cap comes last, so bounds narrower than minWidth win over it.
    const double width = std::min(std::max(range.Width(), minWidth), bounds.Width());
    const double middle = (range.lo + range.hi) / 2.0;
    // With minWidth 10, 100 to 104 becomes 97 to 107.
    double lo = range.Width() < width ? middle - width / 2.0 : range.lo;
    lo = std::clamp(lo, bounds.lo, bounds.hi - width);
    // The bounds themselves when the window covers them, without rounding.
    if (width == bounds.Width())
        return bounds;
    return XRange { lo, lo + width };
}

XRange ZoomAround(XRange range, double anchor, double factor, XRange bounds, double minWidth)
{
    if (!(factor > 0.0))
        return KeepInside(range, bounds, minWidth);
    const XRange zoomed { anchor - (anchor - range.lo) / factor, anchor + (range.hi - anchor) / factor };
    // At the narrowest width the anchor still keeps its place.
    if (zoomed.Width() < minWidth && range.Width() > 0.0) {
        // The anchor's fraction of the old width is reused: in 0 to 100 with anchor 25 and
        // minWidth 10, the result is 22.5 to 32.5.
        const double share = (anchor - range.lo) / range.Width();
        return KeepInside(
            XRange { anchor - share * minWidth, anchor + (1.0 - share) * minWidth }, bounds, minWidth);
    }
    return KeepInside(zoomed, bounds, minWidth);
}

XRange PanBy(XRange range, double delta, XRange bounds, double minWidth)
{
    return KeepInside(XRange { range.lo + delta, range.hi + delta }, bounds, minWidth);
}

double WindowGridStep(double width)
{
    if (!(width > 0.0) || !std::isfinite(width))
        return 1.0;
    const double decade = std::pow(10.0, std::floor(std::log10(width / 14.0)));
    // Starts a decade low to absorb rounding in the logarithm. For 3499, 200 gives 17.5 and 250
    // gives 13.996, so 250 is returned.
    for (double power = decade / 10.0;; power *= 10.0) {
        for (double multiple : { 1.0, 2.0, 2.5, 5.0 }) {
            if (width / (multiple * power) < 14.0)
                return multiple * power;
        }
    }
}

void ExtendRangeWithin(
    const double* xs, const double* ys, int count, XRange window, bool positiveOnly, double& lo, double& hi)
{
    // lo and hi must be set by the caller; they stay unchanged when no value qualifies.
    for (int i = 0; i < count; ++i) {
        if (!(window.lo <= xs[i] && xs[i] <= window.hi) || std::isnan(ys[i]))
            continue;
        if (positiveOnly && !(ys[i] > 0.0))
            continue;
        lo = std::min(lo, ys[i]);
        hi = std::max(hi, ys[i]);
    }
}

} // namespace graph
