// The gamma lines' energies, emission probabilities and half-lives against
// the evaluated nuclear data they come from: ENSDF as NNDC's NuDat 3 lists it
// (www.nndc.bnl.gov/nudat3). Each value is typed here as published, in its
// own unit, and compared to the digits the table keeps: energy to 0.01 keV,
// emission probability and half-life to four significant digits.
#include "spectrum/NuclideData.h"

#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The units the half-lives are published in; a year is the Julian year.
constexpr double kDay = 86400;
constexpr double kYear = 365.25 * kDay;

struct PublishedLine {
    const char* name;
    int line; // index into kNuclideLines
    double energy; // keV
    double intensity; // photons per 100 decays
    double halfLife; // in unit
    double unit; // seconds
};

// NuDat 3 (ENSDF):
//   131I   364.490 keV  81.5 %    8.0252 d
//   134Cs  604.721 keV  97.62 %   2.0652 y
//   137Cs  661.657 keV  85.10 %   30.08 y  (the 137mBa line, per 137Cs decay)
//   134Cs  795.864 keV  85.46 %   2.0652 y
//   40K   1460.820 keV  10.66 %   1.248e9 y
const PublishedLine kPublished[] = {
    { "I131_364keV", 0, 364.490, 81.5, 8.0252, kDay },
    { "Cs134_605keV", 1, 604.721, 97.62, 2.0652, kYear },
    { "Cs137_662keV", 2, 661.657, 85.10, 30.08, kYear },
    { "Cs134_796keV", 3, 795.864, 85.46, 2.0652, kYear },
    { "K40_1461keV", 4, 1460.820, 10.66, 1.248e9, kYear },
};

// Half a unit in the fourth significant digit of value.
double FourDigits(double value) { return 0.5 * std::pow(10.0, std::floor(std::log10(value)) - 3); }

class NuclideDataTest : public ::testing::TestWithParam<PublishedLine> { };

TEST_P(NuclideDataTest, MatchesThePublishedValues)
{
    const PublishedLine& p = GetParam();
    const NuclideData& data = kNuclideData[p.line];
    EXPECT_NEAR(p.energy, data.energy, 0.005);
    const double probability = p.intensity / 100;
    EXPECT_NEAR(probability, data.emissionProbability, FourDigits(probability));
    const double halfLife = data.halfLife / p.unit;
    EXPECT_NEAR(p.halfLife, halfLife, FourDigits(p.halfLife));
}

INSTANTIATE_TEST_SUITE_P(Lines, NuclideDataTest, ::testing::ValuesIn(kPublished), CaseName());

} // namespace
