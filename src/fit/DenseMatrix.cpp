/*
 * Elimination routines on small matrices, each working on a copy so that the input stays as it
 * was. Invert and Rank both judge a pivot against the size of the original entries, so scaling the
 * whole matrix does not change their answer.
 */
#include "fit/DenseMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double LargestMagnitude(const DenseMatrix& a)
{
    double largest = 0;
    for (double v : a.values)
        largest = std::max(largest, std::abs(v));
    return largest;
}

void SwapRows(DenseMatrix& a, std::size_t i, std::size_t j)
{
    if (i == j)
        return;
    for (std::size_t c = 0; c < a.columns; ++c)
        std::swap(a(i, c), a(j, c));
}

} // namespace

// The two arguments must be different objects: inverse is reset to the identity while a is still
// read for the column scales. When a pivot fails, inverse is left partly worked.
bool Invert(const DenseMatrix& a, DenseMatrix& inverse)
{
    const std::size_t n = a.rows;
    if (a.columns != n)
        return false;
    DenseMatrix work = a;
    inverse = DenseMatrix(n, n);
    for (std::size_t i = 0; i < n; ++i)
        inverse(i, i) = 1;

    for (std::size_t k = 0; k < n; ++k) {
        // The scale comes from the untouched column of a, since elimination may have shrunk the
        // entries in work to rounding residue.
        double columnScale = 0;
        for (std::size_t i = 0; i < n; ++i)
            columnScale = std::max(columnScale, std::abs(a(i, k)));
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i) {
            if (std::abs(work(i, k)) > std::abs(work(pivot, k)))
                pivot = i;
        }
        // Written as a negated comparison so that a NaN pivot and a column of zeros, where 0 > 0
        // is false, are both refused.
        if (!(std::abs(work(pivot, k)) > 1e-12 * columnScale))
            return false;
        SwapRows(work, k, pivot);
        SwapRows(inverse, k, pivot);
        const double scale = 1 / work(k, k);
        for (std::size_t c = 0; c < n; ++c) {
            work(k, c) *= scale;
            inverse(k, c) *= scale;
        }
        for (std::size_t i = 0; i < n; ++i) {
            // Copied before the loop, because work(i, k) itself becomes 0 when c reaches k.
            const double factor = work(i, k);
            if (i == k || factor == 0)
                continue;
            for (std::size_t c = 0; c < n; ++c) {
                work(i, c) -= factor * work(k, c);
                inverse(i, c) -= factor * inverse(k, c);
            }
        }
    }
    return true;
}

std::size_t Rank(const DenseMatrix& a, double relativeTolerance)
{
    DenseMatrix work = a;
    const double tolerance = relativeTolerance * LargestMagnitude(a);
    std::vector<bool> usedColumn(a.columns, false);
    std::size_t rank = 0;
    for (std::size_t row = 0; row < work.rows && rank < work.columns; ++row) {
        // The largest remaining entry of all rows from here on and all unused columns.
        std::size_t bestRow = row, bestColumn = 0;
        // Starting below 0 lets even a zero entry be chosen. An all-zero matrix then stops at the
        // tolerance test with rank 0.
        double best = -1;
        for (std::size_t i = row; i < work.rows; ++i) {
            for (std::size_t c = 0; c < work.columns; ++c) {
                if (!usedColumn[c] && std::abs(work(i, c)) > best) {
                    best = std::abs(work(i, c));
                    bestRow = i;
                    bestColumn = c;
                }
            }
        }
        if (!(best > tolerance))
            break;
        SwapRows(work, row, bestRow);
        // Columns are marked as used instead of being swapped, so only rows move.
        usedColumn[bestColumn] = true;
        ++rank;
        // Rows above need no clearing: the rank is just the number of pivots found.
        for (std::size_t i = row + 1; i < work.rows; ++i) {
            const double factor = work(i, bestColumn) / work(row, bestColumn);
            for (std::size_t c = 0; c < work.columns; ++c)
                work(i, c) -= factor * work(row, c);
        }
    }
    return rank;
}

// column must be an existing column of a. The target index k advances only on kept columns, so
// those after the removed one move left by one.
DenseMatrix WithoutColumn(const DenseMatrix& a, std::size_t column)
{
    DenseMatrix result(a.rows, a.columns - 1);
    for (std::size_t r = 0; r < a.rows; ++r) {
        for (std::size_t c = 0, k = 0; c < a.columns; ++c) {
            if (c != column)
                result(r, k++) = a(r, c);
        }
    }
    return result;
}
