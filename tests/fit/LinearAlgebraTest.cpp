// The fit's small matrix inverse and rank, and the re-binning of counts.
#include "fit/ChannelRebin.h"
#include "fit/DenseMatrix.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Values are given row by row. They replace the whole storage, so their number must be rows times
// columns.
DenseMatrix Matrix(std::size_t rows, std::size_t columns, std::vector<double> values)
{
    DenseMatrix m(rows, columns);
    m.values = std::move(values);
    return m;
}

TEST(DenseMatrix, InverseTimesMatrixIsTheIdentity)
{
    // A zero first pivot needs a row swap.
    const DenseMatrix a = Matrix(3, 3, { 0, 2, 1, 3, -1, 4, 1e3, 5, 0.5 });
    DenseMatrix inverse;
    ASSERT_TRUE(Invert(a, inverse));
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            double product = 0;
            // Inverse times matrix, element by element. The 1e3 beside 0.5 in the input also mixes
            // sizes.
            for (std::size_t k = 0; k < 3; ++k)
                product += inverse(i, k) * a(k, j);
            EXPECT_NEAR(i == j ? 1 : 0, product, 1e-12) << i << ' ' << j;
        }
    }
    // The second row is twice the first, so the determinant 1 * 4 - 2 * 2 is 0 and no inverse
    // exists. The next matrix is not square.
    EXPECT_FALSE(Invert(Matrix(2, 2, { 1, 2, 2, 4 }), inverse));
    EXPECT_FALSE(Invert(Matrix(2, 3, { 1, 0, 0, 0, 1, 0 }), inverse));
}

TEST(DenseMatrix, RankCountsIndependentRowsAndColumns)
{
    EXPECT_EQ(2u, Rank(Matrix(3, 2, { 1, 0, 0, 1, 1, 1 })));
    EXPECT_EQ(1u, Rank(Matrix(3, 2, { 1, 2, 2, 4, -3, -6 })));
    EXPECT_EQ(0u, Rank(Matrix(2, 2, { 0, 0, 0, 0 })));
    // The leading zero must not end the search: the row still holds a nonzero value.
    EXPECT_EQ(1u, Rank(Matrix(1, 3, { 0, 5, 1 })));
    // Dropping column 0 leaves (0, 1) and (1, 1), still rank 2. Dropping column 2 below leaves (1,
    // 1) and (0, 0), so the rank falls from 2 to 1.
    EXPECT_EQ(2u, Rank(WithoutColumn(Matrix(2, 3, { 1, 0, 1, 0, 1, 1 }), 0)));
    EXPECT_EQ(1u, Rank(WithoutColumn(Matrix(2, 3, { 1, 1, 2, 0, 0, 1 }), 2)));
}

TEST(ChannelRebin, KeepsCountsAndMovesAPeakByTheGain)
{
    std::vector<double> energies(100), counts(100, 0.0);
    // Channel centres at 5, 15 ... 995 keV, so the edges between them fall on multiples of 10.
    for (int c = 0; c < 100; ++c)
        energies[c] = 10 * c + 5;
    counts[40] = 300; // 400 ... 410 keV
    counts[41] = 100;
    const std::vector<double> edges = ChannelEdges(energies);
    ASSERT_EQ(101u, edges.size());
    EXPECT_DOUBLE_EQ(0, edges.front());
    EXPECT_DOUBLE_EQ(1000, edges.back());

    // Gain 1 onto the same edges must return the counts exactly, without rounding.
    EXPECT_EQ(counts, Rebin(edges, counts, 1, edges));
    // The total is kept because the peak stays inside the grid at each of these gains; at 0.97 it
    // covers 388 ... 407.4 keV.
    for (double gain : { 0.97, 1.013, 1.03 }) {
        const std::vector<double> moved = Rebin(edges, counts, gain, edges);
        EXPECT_NEAR(400, std::accumulate(moved.begin(), moved.end(), 0.0), 1e-9) << gain;
    }
    // At 1.03 the two channels lie at 412 ... 422.3 and 422.3 ... 432.6 keV,
    // each spread evenly over its width.
    const std::vector<double> stretched = Rebin(edges, counts, 1.03, edges);
    EXPECT_NEAR(300 * 8 / 10.3, stretched[41], 1e-9);
    EXPECT_NEAR(300 * 2.3 / 10.3 + 100 * 7.7 / 10.3, stretched[42], 1e-9);
    EXPECT_NEAR(100 * 2.6 / 10.3, stretched[43], 1e-9);
    EXPECT_EQ(0, stretched[40]);
    EXPECT_EQ(0, stretched[44]);
    // Onto a coarser grid that starts inside: counts below it are left out.
    const std::vector<double> coarse { 405, 425, 445 };
    // Half of channel 40 lies above 405 keV and gives 150, channel 41 lies wholly below 425 keV
    // and gives 100.
    EXPECT_EQ((std::vector<double> { 150 + 100, 0 }), Rebin(edges, counts, 1, coarse));
}

} // namespace
