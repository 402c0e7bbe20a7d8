#include "measurement/Measurement.h"

#include <gtest/gtest.h>

TEST(EnergyCalibration, PolynomialTableAndNone)
{
    EnergyCalibration cubic { { 1.0, 2.0, 0.5, 0.25 }, {} };
    const std::vector<double> e = cubic.Energies(3);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_DOUBLE_EQ(e[0], 1.0);
    EXPECT_DOUBLE_EQ(e[1], 1.0 + 2.0 + 0.5 + 0.25);
    EXPECT_DOUBLE_EQ(e[2], 1.0 + 4.0 + 2.0 + 2.0);

    EnergyCalibration table { { 9.0, 9.0 }, { 0.5, 1.5, 3.0 } };
    EXPECT_EQ(table.Energies(3), (std::vector<double> { 0.5, 1.5, 3.0 })); // the table wins

    EXPECT_FALSE((EnergyCalibration { { 0.0, 0.0, 0.0 }, {} }).Present());
    EXPECT_TRUE((EnergyCalibration { { 0.0, 3.0 }, {} }).Present());
    EXPECT_TRUE((EnergyCalibration {}).Energies(4).empty());
}

TEST(Measurement, UnfamiliarAtsVariant)
{
    Measurement m;
    EXPECT_FALSE(IsUnfamiliarAtsVariant(m)); // not an .ats file
    m.ats = AtsDetails {};
    m.ats->eCalibrationHeader = 512;
    EXPECT_FALSE(IsUnfamiliarAtsVariant(m));
    m.ats->eCalibrationHeader = 1024;
    EXPECT_TRUE(IsUnfamiliarAtsVariant(m));
    m.ats->eCalibrationHeader = 512;
    m.ats->rCalibrationSum = 3;
    EXPECT_TRUE(IsUnfamiliarAtsVariant(m));
}
