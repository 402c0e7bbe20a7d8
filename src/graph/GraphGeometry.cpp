#include "graph/GraphGeometry.h"

#include <cmath>

namespace graph {

void ExtendRange(const double* values, int count, double& lo, double& hi)
{
    for (int i = 0; i < count; ++i) {
        if (values[i] <= lo)
            lo = values[i];
        if (values[i] >= hi)
            hi = values[i];
    }
}

bool FindGridStep(double range, int divisions, double& step)
{
    double multiplier = 1.0;
    for (int attempt = 0; attempt < 8; ++attempt, multiplier *= 10.0) {
        const double product = range * multiplier;
        // Only a product that fits a 32-bit int qualifies (not-a-number fails too).
        if (!(product > -2147483649.0 && product < 2147483648.0))
            continue;
        const int digits = static_cast<int>(product);
        if (digits >= 10) {
            step = (digits - digits % 5) / multiplier / divisions;
            return true;
        }
    }
    return false;
}

std::vector<double> GridPositions(double lo, double hi, double step)
{
    std::vector<double> positions;
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(lo) || !std::isfinite(hi))
        return positions;
    // + 0.0 turns a negative zero into zero, so that the line at 0 is
    // labelled "0.00", not "-0.00".
    double k = std::trunc(lo / step) + 0.0;
    if (!(k * step > lo))
        k += 1.0;
    const double first = k * step;
    // Checked before the loop, so that a huge count costs nothing.
    if ((hi - first) / step > kMaxGridPositions)
        return positions;
    for (double v = first; v < hi; v += step) {
        // A step below the resolution of the values never gets past them.
        if (v + step == v || static_cast<int>(positions.size()) == kMaxGridPositions)
            return {};
        positions.push_back(v);
    }
    return positions;
}

PlotLayout LayOutPlot(const platform::Rect& client, const platform::Rect& margins)
{
    PlotLayout layout;
    layout.origin = QPoint(client.left + margins.left, client.bottom - margins.bottom);
    layout.xAxisEnd = QPoint(client.right - margins.right, client.bottom - margins.bottom);
    layout.yAxisEnd = QPoint(client.left + margins.left, client.top + margins.top);
    layout.width = client.right - margins.right - margins.left - client.left;
    layout.height = client.bottom - margins.bottom - margins.top - client.top;
    return layout;
}

int ScaledDistance(double distance, double scale)
{
    const double pixels = distance * scale;
    if (std::isnan(pixels))
        return 0;
    if (pixels > kMaxPixelDistance)
        return kMaxPixelDistance;
    if (pixels < -kMaxPixelDistance)
        return -kMaxPixelDistance;
    return static_cast<int>(pixels);
}

} // namespace graph
