// The arithmetic of a logarithmic vertical axis, free of any drawing: its
// range in whole decades and the places of its grid lines.
#pragma once

#include <string>
#include <vector>

namespace graph {

// The decade range around the positive values from smallest to largest:
// smallest rounded down and largest rounded up to a power of ten; a single
// power of ten gets the decade above it. false when smallest is not
// positive or largest is below it.
bool DecadeRange(double smallest, double largest, double& lo, double& hi);

// Distance on a logarithmic axis, in decades: log10(value) - log10(base).
// Minus infinity for values that are not positive.
double DecadeDistance(double value, double base);

struct LogGridLine {
    double value;
    bool powerOfTen; // labelled; the lines at 2 to 9 times a power are not
};

// The lines at every power of ten and at 2 to 9 times each, from lo to hi
// (both included, with room for rounding), ascending. None when the range is
// not positive and increasing.
std::vector<LogGridLine> LogGridLines(double lo, double hi);

// The label of a power of ten, in "%g" form: 0.01, 0.1, 1, 10, 1000.
std::string LogGridLabel(double value);

} // namespace graph
