#include "spectrum/DerivedSpectra.h"

#include "CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ResampleCase {
    const char* name;
    std::vector<double> energies;
    std::vector<double> values;
    std::vector<double> expected; // the samples after these are 0
};

// 0, 1, 2, ...: the samples of any table whose values rise by one per keV.
std::vector<double> Ramp(int count)
{
    std::vector<double> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back(i);
    return samples;
}

// Channel k at energy step * k, its value rising by one per whole keV of the
// truncated step.
ResampleCase Linear(const char* name, int channels, double step, int samples)
{
    ResampleCase c {name, {}, {}, Ramp(samples)};
    for (int k = 0; k < channels; ++k) {
        c.energies.push_back(step * k);
        c.values.push_back(static_cast<int>(step) * k);
    }
    return c;
}

std::vector<double> Repeated(double value)
{
    return std::vector<double>(kKeVSamples, value);
}

class ResampleToKeVTest : public ::testing::TestWithParam<ResampleCase> { };

TEST_P(ResampleToKeVTest, LaysChannelStepsOutOnTheKeVGrid)
{
    const ResampleCase& c = GetParam();
    std::vector<double> expected = c.expected;
    expected.resize(kKeVSamples, 0);
    EXPECT_THAT(ResampleToKeV(c.values.data(), c.energies.data(), static_cast<int>(c.values.size()), kKeVSamples),
        ::testing::Pointwise(::testing::DoubleEq(), expected));
}

const ResampleCase kResampleCases[] = {
    {"StepsOf7keV", {0, 7, 14, 21}, {0, 7, 14, 70}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 30, 38, 46, 54, 62, 70}},
    // 6.9 keV truncates to 6: channel k lands at sample 6k.
    Linear("StepsOf6Point9keV", 4, 6.9, 19),
    {"NarrowStepInsideIsOverwritten", {0, 5, 5.5, 10.5}, {0, 5, 50, 55}, {0, 1, 2, 3, 4, 50, 51, 52, 53, 54, 55}},
    {"NarrowStepAtTheEndRemains", {0, 5, 5.5}, {0, 5, 50}, {0, 1, 2, 3, 4, 5}},
    {"FallingStepMovesBackOneSample", {0, 5, 3, 8}, {0, 5, 40, 45}, {0, 1, 2, 3, 40, 41, 42, 43, 44, 45}},
    {"FallingFirstStepStaysAtZero", {5, 3, 8}, {1, 40, 45}, {40, 41, 42, 43, 44, 45}},
    {"SingleChannelGivesNothing", {0}, {5}, {}},
    // 511 × 7 keV spans beyond the grid: it ends at sample 3499 (channel 499 and 6/7).
    Linear("SpanBeyondTheGridStopsAtTheLastSample", 512, 7, kKeVSamples),
    // Widths that no int holds run to the end of the grid with their true slope.
    {"WidthBeyondAnyInt", {0, 3e9}, {0, 3e9}, Ramp(kKeVSamples)},
    {"HugeWidth", {0, 1e300}, {3, 4}, Repeated(3)},
    {"InfiniteWidth", {0, kInf}, {3, 4}, Repeated(3)},
    {"MinusInfiniteWidthFalls", {0, -kInf, 5}, {1, 2, 3}, Repeated(2)},
    {"UndefinedWidthIsNarrow", {0, kNaN, 10}, {1, 2, 3}, {2}},
};

INSTANTIATE_TEST_SUITE_P(Tables, ResampleToKeVTest, ::testing::ValuesIn(kResampleCases), CaseName());

TEST(CurveMaximumTest, TakesOnlyGreaterValuesNeverNaN)
{
    const double mixed[] = {1, kNaN, 3, 2};
    const double negative[] = {-5, -2, -9};
    const double undefined[] = {kNaN};
    EXPECT_EQ(3, CurveMaximum(mixed, 4));
    EXPECT_EQ(-2, CurveMaximum(negative, 3));
    EXPECT_EQ(-1.7e308, CurveMaximum(undefined, 1));
    EXPECT_EQ(-1.7e308, CurveMaximum(mixed, 0));
}

struct RangeCase {
    double lo, hi, widenedLo, widenedHi;
};

class WidenVerticalRangeTest : public ::testing::TestWithParam<RangeCase> { };

TEST_P(WidenVerticalRangeTest, KeepsZeroInViewWithMargins)
{
    double lo = GetParam().lo;
    double hi = GetParam().hi;
    WidenVerticalRange(lo, hi);
    EXPECT_DOUBLE_EQ(GetParam().widenedLo, lo);
    EXPECT_DOUBLE_EQ(GetParam().widenedHi, hi);
}

INSTANTIATE_TEST_SUITE_P(Ranges, WidenVerticalRangeTest,
    ::testing::Values(RangeCase {0, 100, -11, 110}, RangeCase {-20, 80, -31, 90}, RangeCase {-50, -10, -55.5, 5},
        RangeCase {5, 5, -0.55, 5.5}));

} // namespace
