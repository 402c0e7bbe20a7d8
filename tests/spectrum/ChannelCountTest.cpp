/*
 * Checks how many channels of a measurement are usable and how its background is brought onto
 * them. Energies come from a table or a polynomial, and the count stops where they first fall;
 * without energies the number of counts decides.
 */
#include "spectrum/ChannelCount.h"

#include "TestMeasurement.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    int risingChannels; // channels of the rising run; the table drops to 0 after them
    int expected;
};

class ChannelCountTest : public ::testing::TestWithParam<CountCase> { };

TEST_P(ChannelCountTest, CountsTheLeadingNonDecreasingRun)
{
    Measurement m = AtsMeasurement();
    // With 300 rising channels, channel 299 lies at 2073.1 keV and channel 300 at 0, so 300 are
    // counted.
    for (int k = 0; k < kTestChannels; ++k)
        m.foreground.calibration.table[k] = k < GetParam().risingChannels ? 10 + 6.9 * k : 0;
    EXPECT_EQ(GetParam().expected, ChannelCount(m));
}

INSTANTIATE_TEST_SUITE_P(Tables, ChannelCountTest,
    ::testing::Values(CountCase { 512, 512 }, CountCase { 300, 300 }, CountCase { 1, 1 }));

TEST(ChannelCountFlatTest, EqualEnergiesDoNotEndTheRun) { EXPECT_EQ(512, ChannelCount(AtsMeasurement())); }

TEST(ChannelCountTest, AnyNumberOfChannelsByPolynomial)
{
    Measurement m;
    m.foreground.counts.assign(65536, 1.0);
    m.foreground.calibration.coefficients = { 0, 0.05 };
    EXPECT_EQ(65536, ChannelCount(m));
    // Channel 500 lies at 250 keV and channel 501 at 249.999, so channels 0 to 500 remain.
    m.foreground.calibration.coefficients = { 0, 1, -0.001 }; // turns down after channel 500
    EXPECT_EQ(501, ChannelCount(m));
    m.foreground.calibration = {};
    EXPECT_EQ(65536, ChannelCount(m)); // without energies the counts decide
}

TEST(ChannelCountTest, BackgroundOnTheForegroundsChannels)
{
    Measurement m;
    m.foreground.counts.assign(4, 0.0);
    m.foreground.calibration.coefficients = { 0, 2 }; // 0, 2, 4, 6 keV
    m.background = Spectrum {};
    m.background->counts = { 10, 20, 30, 40, 50, 60, 70, 80 };
    m.background->calibration.coefficients = { 0, 1 }; // 0 .. 7 keV, half as wide
    // Counts are shared out by overlap: channel 1 spans 1 to 3 keV and gets half of 20, all of 30
    // and half of 40, which is 60.
    EXPECT_EQ(BackgroundOnChannels(m, 4), (std::vector<double> { 20, 60, 100, 140 }));
    m.background->calibration = m.foreground.calibration;
    EXPECT_EQ(BackgroundOnChannels(m, 4), (std::vector<double> { 10, 20, 30, 40 }));
    m.background.reset();
    EXPECT_EQ(BackgroundOnChannels(m, 4), (std::vector<double>(4, 0.0)));
}

} // namespace
