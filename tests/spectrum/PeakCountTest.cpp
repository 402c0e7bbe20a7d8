#include "spectrum/PeakCount.h"

#include "CaseName.h"
#include "TestMeasurement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Channel i at i keV on the sloped continuum 200 - i / 2, with a peak of
// 30, 60, 30 counts whose top lands in channel 105 after the shift. The
// background is 100 - i / 4 with a peak of 10, 20, 10 at 104 .. 106.
Measurement SlopedContinuum(int shift, double bgndTime, int n = kTestChannels)
{
    Measurement info = AtsMeasurement();
    for (int i = 0; i < kTestChannels; ++i) {
        info.foreground.calibration.table[i] = i < n ? i : 0; // falls after n channels, which ends them
        info.foreground.counts[i] = 200 - 0.5 * i;
        info.background->counts[i] = 100 - 0.25 * i;
    }
    const double peak[3] = { 30, 60, 30 }, backgroundPeak[3] = { 10, 20, 10 };
    for (int j = 0; j < 3; ++j) {
        info.foreground.counts[104 + j - shift] += peak[j];
        info.background->counts[104 + j] += backgroundPeak[j];
    }
    info.foreground.liveTime = 3600;
    info.background->liveTime = bgndTime;
    return info;
}

struct PeakCase {
    const char* name;
    int shift, bgndTime;
    double gross, continuum, peak, peakUncertainty, backgroundPeak, backgroundPeakUncertainty;
    double net, netUncertainty, decisionThreshold, detectionLimit;
    bool detected;
};

class CountPeakWorked : public ::testing::TestWithParam<PeakCase> { };

// Window [100, 110] keV: channels 100 .. 110, side bands 97 .. 99 and
// 111 .. 113, f = 11 / 6. The side bands of a linear continuum estimate it
// exactly, so the peak is the 120 counts put there. Expected values worked
// out apart from the program.
TEST_P(CountPeakWorked, PeakOverTheLocalContinuum)
{
    const PeakCase& c = GetParam();
    const PeakCount count = CountPeak(SlopedContinuum(c.shift, c.bgndTime), c.shift, 100, 110);
    EXPECT_TRUE(count.valid);
    EXPECT_EQ(11, count.channels);
    EXPECT_EQ(c.bgndTime > 0, count.hasBackground);
    EXPECT_NEAR(c.gross, count.gross, 1e-9);
    EXPECT_NEAR(c.continuum, count.continuum, 1e-9);
    EXPECT_NEAR(c.peak, count.peak, 1e-9);
    EXPECT_NEAR(c.peakUncertainty, count.peakUncertainty, 1e-9);
    EXPECT_NEAR(c.backgroundPeak, count.backgroundPeak, 1e-9);
    EXPECT_NEAR(c.backgroundPeakUncertainty, count.backgroundPeakUncertainty, 1e-9);
    EXPECT_NEAR(c.net, count.net, 1e-9);
    EXPECT_NEAR(c.netUncertainty, count.netUncertainty, 1e-9);
    EXPECT_NEAR(c.decisionThreshold, count.decisionThreshold, 1e-9);
    EXPECT_NEAR(c.detectionLimit, count.detectionLimit, 1e-9);
    EXPECT_EQ(c.detected, count.detected);
}

INSTANTIATE_TEST_SUITE_P(SlopedContinuum, CountPeakWorked,
    ::testing::Values(
        // Without a background the peak alone decides.
        PeakCase { "NoBackground", 0, 0, 1742.5, 1622.5, 120, 68.68102600670241, 0, 0, 120, 68.68102600670241,
            111.53395190292206, 225.77392880584412, true },
        // tb = 2 t: half the background's 40-count peak comes off.
        PeakCase { "WithBackground", 0, 7200, 1742.5, 1622.5, 120, 68.68102600670241, 40, 48.35847047484718,
            100, 72.81290235940331, 118.64223944476414, 239.9905038895283, false },
        // The measured spectrum moves two channels up, continuum and all;
        // the background stays where it is.
        PeakCase { "ShiftedWithBackground", 2, 7200, 1753.5, 1633.5, 120, 68.90754675650557, 40,
            48.35847047484718, 100, 73.02660759385354, 118.99713761110146, 240.70030022220294, false }),
    CaseName());

struct ValidityCase {
    const char* name;
    int nChannels, time;
    double low, high;
    bool valid;
    int channels;
};

class CountPeakValidity : public ::testing::TestWithParam<ValidityCase> { };

TEST_P(CountPeakValidity, WindowAndTime)
{
    const ValidityCase& c = GetParam();
    Measurement info = SlopedContinuum(0, 7200, c.nChannels);
    info.foreground.liveTime = c.time;
    const PeakCount count = CountPeak(info, 0, c.low, c.high);
    EXPECT_EQ(c.valid, count.valid);
    EXPECT_EQ(c.channels, count.channels);
    EXPECT_TRUE(count.hasBackground);
    if (!c.valid) {
        EXPECT_FALSE(count.detected);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CountPeakValidity,
    ::testing::Values(ValidityCase { "EmptyWindow", 512, 3600, 100.2, 100.8, false, 0 },
        ValidityCase { "NoTime", 512, 0, 100, 110, false, 11 },
        ValidityCase { "NegativeTime", 512, -5, 100, 110, false, 11 },
        ValidityCase { "LowSideBandBelowChannel0", 512, 3600, 2, 4, false, 3 },
        ValidityCase { "LowSideBandFromChannel0", 512, 3600, 3, 5, true, 3 },
        // 20 channels: the last one is 19.
        ValidityCase { "HighSideBandBeyondLastChannel", 20, 3600, 14, 17, false, 4 },
        ValidityCase { "HighSideBandToLastChannel", 20, 3600, 14, 16, true, 3 }),
    CaseName());

// The 30-count peak left of the window stays out of it; a side channel that
// is not a number counts as 0, as does an infinite one in the background.
TEST(CountPeak, NonFiniteCountsAsZero)
{
    Measurement clean = SlopedContinuum(0, 7200);
    clean.foreground.counts[97] = 0;
    clean.background->counts[112] = 0;
    Measurement damaged = clean;
    damaged.foreground.counts[97] = std::numeric_limits<double>::quiet_NaN();
    damaged.background->counts[112] = std::numeric_limits<double>::infinity();
    const PeakCount expected = CountPeak(clean, 0, 100, 110);
    const PeakCount count = CountPeak(damaged, 0, 100, 110);
    EXPECT_TRUE(count.valid);
    EXPECT_DOUBLE_EQ(expected.continuum, count.continuum);
    EXPECT_DOUBLE_EQ(expected.backgroundPeak, count.backgroundPeak);
    EXPECT_DOUBLE_EQ(expected.decisionThreshold, count.decisionThreshold);
}

} // namespace
