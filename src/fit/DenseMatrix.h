// Small dense matrices for the spectrum fit: a handful of rows and columns,
// stored row by row.
#pragma once

#include <cstddef>
#include <vector>

struct DenseMatrix {
    std::size_t rows = 0, columns = 0;
    std::vector<double> values; // rows * columns, row by row

    DenseMatrix() = default;
    DenseMatrix(std::size_t rowCount, std::size_t columnCount)
        : rows(rowCount)
        , columns(columnCount)
        , values(rowCount * columnCount, 0.0)
    {
    }
    double& operator()(std::size_t row, std::size_t column) { return values[row * columns + column]; }
    double operator()(std::size_t row, std::size_t column) const { return values[row * columns + column]; }
};

// The inverse of the square matrix a by Gauss-Jordan elimination with
// partial pivoting; false when a is singular to working precision (a pivot
// below 1e-12 times the largest entry of its column).
bool Invert(const DenseMatrix& a, DenseMatrix& inverse);

// The rank of a, by elimination with full pivoting; entries below
// relativeTolerance times the largest entry of a count as zero.
std::size_t Rank(const DenseMatrix& a, double relativeTolerance = 1e-9);

// a without the given column.
DenseMatrix WithoutColumn(const DenseMatrix& a, std::size_t column);
