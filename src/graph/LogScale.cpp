#include "graph/LogScale.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// 10^k, through a division for negative k so that 0.1, 0.01, ... are the
// doubles nearest to them.
double PowerOfTen(int k) { return k >= 0 ? std::pow(10.0, k) : 1.0 / std::pow(10.0, -k); }

// The exponent of the largest power of ten at or below value (> 0).
int FloorDecade(double value)
{
    int k = static_cast<int>(std::floor(std::log10(value)));
    while (PowerOfTen(k) > value)
        --k;
    while (PowerOfTen(k + 1) <= value)
        ++k;
    return k;
}

// The exponent of the smallest power of ten at or above value (> 0).
int CeilDecade(double value)
{
    int k = static_cast<int>(std::ceil(std::log10(value)));
    while (PowerOfTen(k - 1) >= value)
        --k;
    while (PowerOfTen(k) < value)
        ++k;
    return k;
}

// Room for the rounding of m × 10^k against the range's own powers of ten.
constexpr double kRelativeSlack = 1e-9;

} // namespace

namespace graph {

bool DecadeRange(double smallest, double largest, double& lo, double& hi)
{
    if (!(smallest > 0.0) || !(largest >= smallest) || !std::isfinite(largest))
        return false;
    const int bottom = FloorDecade(smallest);
    int top = CeilDecade(largest);
    if (top == bottom)
        ++top;
    lo = PowerOfTen(bottom);
    hi = PowerOfTen(top);
    return lo > 0.0 && std::isfinite(hi);
}

double DecadeDistance(double value, double base)
{
    if (!(value > 0.0))
        return -std::numeric_limits<double>::infinity();
    return std::log10(value) - std::log10(base);
}

std::vector<LogGridLine> LogGridLines(double lo, double hi)
{
    std::vector<LogGridLine> lines;
    if (!(lo > 0.0) || !(hi > lo) || !std::isfinite(hi))
        return lines;
    const int top = CeilDecade(hi);
    for (int k = FloorDecade(lo); k <= top; ++k) {
        for (int m = 1; m <= 9; ++m) {
            const double value = k >= 0 ? m * PowerOfTen(k) : m / PowerOfTen(-k);
            if (value >= lo * (1.0 - kRelativeSlack) && value <= hi * (1.0 + kRelativeSlack))
                lines.push_back(LogGridLine { value, m == 1 });
        }
    }
    return lines;
}

std::string LogGridLabel(double value)
{
    char label[32];
    std::snprintf(label, sizeof label, "%g", value);
    return label;
}

} // namespace graph
