#include "spectrum/WindowChannels.h"

#include "TestMeasurement.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct SpanCase {
    const char* name;
    double firstEnergy, step;
    double first, last;
    double low, high; // expected keV on the axis
};

class ChannelsOnGraphTest : public ::testing::TestWithParam<SpanCase> { };

TEST_P(ChannelsOnGraphTest, HalfAChannelBeyondEachEnd)
{
    const SpanCase& c = GetParam();
    std::vector<double> energies(kTestChannels);
    for (int i = 0; i < kTestChannels; ++i)
        energies[i] = c.firstEnergy + c.step * i;
    const KeVSpan span = ChannelsOnGraph(energies.data(), kTestChannels, c.first, c.last, KeVPlacement::ChannelSteps);
    EXPECT_NEAR(c.low, span.low, 1e-9);
    EXPECT_NEAR(c.high, span.high, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Calibrations, ChannelsOnGraphTest,
    ::testing::Values(
        // Whole-keV steps from 0: the axis is the calibration.
        SpanCase { "SevenKeVFromZero", 0, 7, 90, 99, 626.5, 696.5 },
        // 6.75 keV steps from 3 keV: each channel step spans 6 samples and
        // channel 0 stands at sample 0, so channel c is drawn at 6c keV.
        SpanCase { "FractionalSteps", 3, 6.75, 90, 99, 537, 597 },
        SpanCase { "FromChannel0", 0, 7, 0, 2, 0, 17.5 },
        // Beyond the axis' 3499 keV the span stops at its end.
        SpanCase { "PastTheAxis", 0, 7, 505, 510, 3499, 3499 }),
    CaseName());

TEST(FindWindowChannels, LowestAndHighestInTheWindow)
{
    const double energies[] = { 0, 10, 20, 30, 25, 40 };
    const WindowChannels run = FindWindowChannels(energies, 6, 20, 30);
    EXPECT_EQ(3, run.count); // 20, 30 and the 25 that comes after them
    EXPECT_EQ(2, run.first);
    EXPECT_EQ(4, run.last);
    const WindowChannels none = FindWindowChannels(energies, 6, 41, 50);
    EXPECT_EQ(0, none.count);
    EXPECT_GT(none.first, none.last);
}

TEST(SideBandTakesWindow, NamesWindowsThatReachIntoTheBands)
{
    std::vector<double> energies(kTestChannels);
    for (int i = 0; i < kTestChannels; ++i)
        energies[i] = 7.0 * i;
    // The default 605 keV window, channels 82 .. 91, has its right band at
    // 644 .. 658 keV, inside the 662 keV window; the 796 keV one has not.
    EXPECT_TRUE(SideBandTakesWindow(energies.data(), kTestChannels, 572.7, 637.3, 628.2, 695.8));
    EXPECT_TRUE(SideBandTakesWindow(energies.data(), kTestChannels, 628.2, 695.8, 572.7, 637.3));
    EXPECT_FALSE(SideBandTakesWindow(energies.data(), kTestChannels, 759.0, 833.0, 628.2, 695.8));
    EXPECT_FALSE(
        SideBandTakesWindow(energies.data(), kTestChannels, 572.7, 637.3, 659, 700)); // just beyond 658
    EXPECT_FALSE(SideBandTakesWindow(energies.data(), kTestChannels, 2, 3, 0, 100)); // no channel at all
}

TEST(IsWholeKeVFromZero, ChannelsAtTheirCalibratedEnergies)
{
    const double whole[] = { 0, 7, 14, 21 }, offset[] = { 3, 10, 17, 24 },
                 fractional[] = { 0, 6.75, 13.5, 20.25 }, nan[] = { 0, 7, std::nan(""), 21 };
    EXPECT_TRUE(IsWholeKeVFromZero(whole, 4));
    EXPECT_FALSE(IsWholeKeVFromZero(offset, 4));
    EXPECT_FALSE(IsWholeKeVFromZero(fractional, 4));
    EXPECT_TRUE(IsWholeKeVFromZero(fractional, 1)); // only channel 0 counts
    EXPECT_FALSE(IsWholeKeVFromZero(nan, 4));
}

} // namespace
