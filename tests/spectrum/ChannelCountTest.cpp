#include "spectrum/ChannelCount.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    int risingChannels; // channels of the rising run; the table drops to 0 after them
    int expected;
};

class ChannelCountTest : public ::testing::TestWithParam<CountCase> { };

TEST_P(ChannelCountTest, CountsTheLeadingNonDecreasingRun)
{
    double table[kATSChannels];
    for (int k = 0; k < kATSChannels; ++k)
        table[k] = k < GetParam().risingChannels ? 10 + 6.9 * k : 0;
    EXPECT_EQ(GetParam().expected, ChannelCountFromCalibration(table));
}

INSTANTIATE_TEST_SUITE_P(Tables, ChannelCountTest,
    ::testing::Values(CountCase {512, 512}, CountCase {300, 300}, CountCase {1, 1}));

TEST(ChannelCountFlatTest, EqualEnergiesDoNotEndTheRun)
{
    const double table[kATSChannels] = {};
    EXPECT_EQ(512, ChannelCountFromCalibration(table));
}

} // namespace
