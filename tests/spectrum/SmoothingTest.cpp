/*
 * Runs the five- and seven-channel filters over short spectra and compares the results exactly.
 * Both work in place, yet each channel must be the weighted mean of the original values around it.
 * The outer two or three channels keep their values, as does the whole spectrum when it is too
 * short or the weights do not add up to more than 0.
 */
#include "spectrum/Smoothing.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SmoothCase {
    const char* name;
    std::vector<double> weights; // 5 or 7: chooses the filter
    std::vector<double> input;
    std::vector<double> expected;
};

class SmoothingTest : public ::testing::TestWithParam<SmoothCase> { };

TEST_P(SmoothingTest, SmoothsFromTheUnfilteredInput)
{
    const SmoothCase& c = GetParam();
    std::vector<double> spectrum = c.input;
    // The number of weights picks the filter; anything but 5 goes to Smooth7ch, which needs seven.
    if (c.weights.size() == 5)
        Smooth5ch(c.weights.data(), spectrum.data(), static_cast<int>(spectrum.size()));
    else
        Smooth7ch(c.weights.data(), spectrum.data(), static_cast<int>(spectrum.size()));
    EXPECT_EQ(c.expected, spectrum);
}

// In PlainMeanOfFive channel 3 is (5 + 10 + 0 + 5 + 30) / 5 = 10. Had the already smoothed 4 of
// channel 2 been used, it would be 8.8.
const SmoothCase kSmoothCases[] = {
    {"Impulse5", {1, 3, 9, 3, 1}, {0, 0, 0, 0, 17, 0, 0, 0, 0}, {0, 0, 1, 3, 9, 3, 1, 0, 0}},
    {"Impulse7", {1, 2, 4, 12, 4, 2, 1}, {0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 1, 2, 4, 12, 4, 2, 1, 0, 0, 0}},
    // Weight 0 goes with the lowest channel: the spectrum moves up by two.
    {"FirstWeightOnlyShiftsUp", {1, 0, 0, 0, 0}, {10, 11, 12, 13, 14, 15, 16, 17},
     {10, 11, 10, 11, 12, 13, 16, 17}},
    {"PlainMeanOfFive", {1, 1, 1, 1, 1}, {0, 5, 10, 0, 5, 30, 0}, {0, 5, 4, 10, 9, 30, 0}},
    {"FiveChannelsChangeOnlyTheMiddle", {1, 1, 1, 1, 1}, {1, 2, 3, 4, 10}, {1, 2, 4, 4, 10}},
    {"FourChannelsUnchanged", {1, 3, 9, 3, 1}, {1, 5, 2, 8}, {1, 5, 2, 8}},
    {"SixChannelsUnchanged", {1, 2, 4, 12, 4, 2, 1}, {1, 5, 2, 8, 3, 9}, {1, 5, 2, 8, 3, 9}},
    {"ZeroSumUnchanged5", {0, 0, 0, 0, 0}, {1, 5, 2, 8, 3, 9}, {1, 5, 2, 8, 3, 9}},
    {"NegativeSumUnchanged7", {0, 0, 0, -1, 0, 0, 0}, {1, 5, 2, 8, 3, 9, 4}, {1, 5, 2, 8, 3, 9, 4}},
};

INSTANTIATE_TEST_SUITE_P(Filters, SmoothingTest, ::testing::ValuesIn(kSmoothCases), CaseName());

} // namespace
