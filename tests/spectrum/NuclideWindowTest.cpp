#include "spectrum/NuclideWindow.h"
#include "spectrum/WindowDefFile.h"

#include "CaseName.h"
#include "TemporaryWorkFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kK = 1.645;

// Channel i at 3i keV holding i counts over a flat background of 2 counts.
ATSInfo Synthetic(int bgndTime)
{
    ATSInfo record {};
    for (int i = 0; i < kATSChannels; ++i) {
        record.eCalibration[i] = 3.0 * i;
        record.spectr[i] = i;
        record.bgndSpectr[i] = 2;
    }
    record.time = 3600;
    record.bgndTime = bgndTime;
    return record;
}

struct CountCase {
    const char* name;
    int nChannels;
    int shift;
    double low, high;
    int bgndTime;
    int channels; // expected
    double gross; // expected G
    double backgroundSum; // expected B, before scaling
};

class CountWindowTest : public ::testing::TestWithParam<CountCase> { };

TEST_P(CountWindowTest, SumsAndStatistics)
{
    const CountCase& c = GetParam();
    const ATSInfo record = Synthetic(c.bgndTime);
    const WindowCount count = CountWindow(record, c.nChannels, c.shift, c.low, c.high);

    EXPECT_EQ(c.channels, count.channels);
    EXPECT_DOUBLE_EQ(c.gross, count.gross);
    const bool withBackground = c.bgndTime > 0;
    const double ratio = withBackground ? 3600.0 / c.bgndTime : 0;
    const double b = c.backgroundSum * ratio;
    EXPECT_EQ(withBackground, count.hasBackground);
    EXPECT_DOUBLE_EQ(b, count.background);
    EXPECT_DOUBLE_EQ(c.gross - b, count.net);
    EXPECT_DOUBLE_EQ(std::sqrt(c.gross + c.backgroundSum * ratio * ratio), count.netUncertainty);
    const double threshold = withBackground ? kK * std::sqrt(b * (1 + ratio)) : 0;
    EXPECT_DOUBLE_EQ(threshold, count.decisionThreshold);
    EXPECT_DOUBLE_EQ(withBackground ? kK * kK + 2 * threshold : 0, count.detectionLimit);
    EXPECT_EQ(withBackground && c.gross - b > threshold, count.detected);
}

// Window [30, 60] keV holds channels 10 to 20 (both ends count): G = 10 + ... + 20 = 165.
INSTANTIATE_TEST_SUITE_P(Windows, CountWindowTest,
    ::testing::Values(CountCase { "KnownSums", 512, 0, 30, 60, 7200, 11, 165, 22 },
        // +3 moves channel i - 3 into channel i: 7 + ... + 17.
        CountCase { "ShiftUp3", 512, 3, 30, 60, 7200, 11, 132, 22 },
        // -3 moves channel i + 3 into channel i: 13 + ... + 23.
        CountCase { "ShiftDown3", 512, -3, 30, 60, 7200, 11, 198, 22 },
        CountCase { "NoBackgroundTime", 512, 0, 30, 60, 0, 11, 165, 22 },
        // The table ends at 1533 keV.
        CountCase { "OutsideTable", 512, 0, 2000, 2100, 7200, 0, 0, 0 },
        // Only channels 0 to 14 exist: 10 + ... + 14.
        CountCase { "FewChannels", 15, 0, 30, 60, 7200, 5, 60, 10 },
        // The shift works within the 15 channels: 7 + ... + 11.
        CountCase { "FewChannelsShiftUp3", 15, 3, 30, 60, 7200, 5, 45, 10 },
        // -3 within 15 channels: the last three keep their own values 12, 13, 14.
        CountCase { "FewChannelsShiftDown3", 15, -3, 36, 42, 7200, 3, 39, 6 },
        // Nothing moves when the shift is not shorter than the table.
        CountCase { "ShiftAsLongAsTable", 4, 5, 0, 9, 7200, 4, 0 + 1 + 2 + 3, 8 },
        CountCase { "NoChannels", 0, 0, 0, 9, 7200, 0, 0, 0 }),
    CaseName());

// G = 400 and B = 100 in one channel, t = 3600 s, tb = 7200 s.
TEST(CountWindow, WorkedExample)
{
    ATSInfo record {};
    for (int i = 0; i < kATSChannels; ++i)
        record.eCalibration[i] = 2.0 * i;
    record.spectr[331] = 400;
    record.bgndSpectr[331] = 100;
    record.time = 3600;
    record.bgndTime = 7200;
    const WindowCount count = CountWindow(record, 512, 0, 650, 670);
    EXPECT_EQ(11, count.channels); // 650, 652, ... 670 keV
    EXPECT_DOUBLE_EQ(400, count.gross);
    EXPECT_DOUBLE_EQ(50, count.background);
    EXPECT_DOUBLE_EQ(350, count.net);
    EXPECT_NEAR(20.6155, count.netUncertainty, 1e-4);
    EXPECT_NEAR(14.2461, count.decisionThreshold, 1e-4);
    EXPECT_NEAR(31.1983, count.detectionLimit, 1e-4);
    EXPECT_TRUE(count.hasBackground);
    EXPECT_TRUE(count.detected);
}

// A damaged file must not bring infinity or NaN into the table.
TEST(CountWindow, DamagedValuesGiveFiniteNumbers)
{
    ATSInfo record = Synthetic(7200);
    record.spectr[10] = std::numeric_limits<double>::infinity();
    record.spectr[11] = std::numeric_limits<double>::quiet_NaN();
    record.bgndSpectr[12] = -1e308;
    record.bgndSpectr[13] = -1e308;
    record.eCalibration[14] = std::numeric_limits<double>::quiet_NaN();
    record.time = -5;
    for (int shift : { 0, 3 }) {
        const WindowCount count = CountWindow(record, 512, shift, 30, 60);
        for (double value : { count.gross, count.background, count.net, count.netUncertainty,
                 count.decisionThreshold, count.detectionLimit })
            EXPECT_TRUE(std::isfinite(value)) << shift;
        EXPECT_EQ(10, count.channels); // the NaN energy lies in no window
    }
}

TEST(DefaultWindow, IsWidthOfResolutionAroundTheLine)
{
    // FWHM(662) = 0.085 * 662 = 56.27 keV; 1.2 of it is 67.524 keV.
    const EnergyWindow window = DefaultWindow(662);
    EXPECT_NEAR(628.238, window.low, 1e-9);
    EXPECT_NEAR(695.762, window.high, 1e-9);
    EXPECT_TRUE(WindowsOverlap(DefaultWindow(605), DefaultWindow(662)));
    EXPECT_FALSE(WindowsOverlap(DefaultWindow(662), DefaultWindow(796)));
}

class WindowDefFileTest : public TemporaryWorkFolder {
protected:
    std::string Path() const { return folder + kWindowDefFileName; }

    void Write(const char* text) const { std::ofstream(Path(), std::ios::binary) << text; }

    static void ExpectDefaults(const EnergyWindow (&windows)[kNuclideLineCount])
    {
        for (int i = 0; i < kNuclideLineCount; ++i) {
            EXPECT_DOUBLE_EQ(DefaultWindow(kNuclideLines[i].energy).low, windows[i].low);
            EXPECT_DOUBLE_EQ(DefaultWindow(kNuclideLines[i].energy).high, windows[i].high);
        }
    }
};

TEST_F(WindowDefFileTest, MissingFileGivesDefaults)
{
    EnergyWindow windows[kNuclideLineCount];
    EXPECT_EQ(1, ReadWindowDef(windows));
    ExpectDefaults(windows);
}

TEST_F(WindowDefFileTest, ReadsLinesAndKeepsDefaultsOfTheOthers)
{
    Write("662 640.5 690\r\n\r\n1460 1400 1520\n");
    EnergyWindow windows[kNuclideLineCount];
    EXPECT_EQ(0, ReadWindowDef(windows));
    EXPECT_DOUBLE_EQ(640.5, windows[2].low);
    EXPECT_DOUBLE_EQ(690, windows[2].high);
    EXPECT_DOUBLE_EQ(1400, windows[4].low);
    EXPECT_DOUBLE_EQ(DefaultWindow(365).low, windows[0].low);
}

TEST_F(WindowDefFileTest, DamagedFileGivesDefaults)
{
    for (const char* text : { "662 700 600\n", "999 1 2\n", "662 600\n", "662 600 700 x\n", "662,0 600 700\n",
             "662 600 700\n662 610 700\n", "# windows\n" }) {
        Write(text);
        EnergyWindow windows[kNuclideLineCount];
        EXPECT_EQ(-1, ReadWindowDef(windows)) << text;
        ExpectDefaults(windows);
    }
}

TEST_F(WindowDefFileTest, WrittenWindowsReadBack)
{
    EnergyWindow windows[kNuclideLineCount];
    SetDefaultWindows(windows);
    windows[1] = { 590.25, 620 };
    ASSERT_EQ(0, WriteWindowDef(windows));
    EnergyWindow read[kNuclideLineCount];
    ASSERT_EQ(0, ReadWindowDef(read));
    for (int i = 0; i < kNuclideLineCount; ++i) {
        EXPECT_EQ(windows[i].low, read[i].low);
        EXPECT_EQ(windows[i].high, read[i].high);
    }
    std::ifstream file(Path());
    std::string first;
    std::getline(file, first);
    EXPECT_EQ("365 ", first.substr(0, 4)); // one line per line energy, in order
    std::vector<std::string> entries; // the file alone: no temporary left behind
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path().filename().string());
    EXPECT_THAT(entries, testing::ElementsAre(kWindowDefFileName));
}

} // namespace
