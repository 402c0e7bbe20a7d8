/*
 * Finds the top of a curve and stretches a value range for drawing, with margins taken as tenths.
 */
#include "spectrum/DerivedSpectra.h"

double CurveMaximum(const double* values, int count)
{
    double maximum = -1.7e308;
    for (int i = 0; i < count; ++i) {
        if (values[i] > maximum)
            maximum = values[i];
    }
    return maximum;
}

void WidenVerticalRange(double& lo, double& hi)
{
    // For example, -20 .. 80 gives d = 10 and becomes -31 .. 90.
    if (lo < 0 && hi > 0) {
        const double d = (hi - lo) / 10;
        lo -= d * 11 / 10;
        hi += d;
    } else if (lo < 0 && hi < 0) {
        // A small positive top keeps 0 in view.
        const double d = -(lo / 10);
        hi = d;
        lo -= d * 11 / 10;
    } else {
        // lo is replaced, not widened: 20 .. 100 becomes -11 .. 110.
        const double d = hi / 10;
        lo = -(d * 11 / 10);
        hi += d;
    }
}
