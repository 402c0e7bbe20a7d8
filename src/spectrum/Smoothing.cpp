#include "spectrum/Smoothing.h"

#include <numeric>
#include <vector>

namespace {

// A window of width channels centred on each output channel; every output is
// computed from the unfiltered input.
void SmoothWindow(const double* weights, int width, double* spectrum, int n)
{
    if (n < width)
        return;
    const double sum = std::accumulate(weights, weights + width, 0.0);
    if (!(sum > 0))
        return;
    const std::vector<double> input(spectrum, spectrum + n);
    const int half = width / 2;
    for (int i = half; i < n - half; ++i) {
        double weighted = 0;
        for (int k = 0; k < width; ++k)
            weighted += weights[k] * input[i - half + k];
        spectrum[i] = weighted / sum;
    }
}

} // namespace

void Smooth5ch(const double weights[5], double* spectrum, int n)
{
    SmoothWindow(weights, 5, spectrum, n);
}

void Smooth7ch(const double weights[7], double* spectrum, int n)
{
    SmoothWindow(weights, 7, spectrum, n);
}
