/*
 * Checks the energy windows around the gamma lines: the computed defaults, their overlap, and
 * their text file in a temporary work folder. Reading returns 0 when the file's windows replace
 * the defaults of the lines it names, 1 when there is no file and -1 when it is damaged; in the
 * last two cases the array holds the defaults alone. Windows are stored in the order of
 * kNuclideLines, so 662 keV is element 2.
 */
#include "spectrum/NuclideWindow.h"
#include "spectrum/WindowDefFile.h"

#include "TemporaryWorkFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// FWHM(E) = 8.5 % of 662 keV, grown with the square root of E: 0.085 * sqrt(662 * E);
// the window is 1.2 of it, centred on the line (half width 0.051 * sqrt(662 * E)).
TEST(DefaultWindow, IsWidthOfResolutionAroundEachLine)
{
    // For 662 keV the half width is 0.051 * 662 = 33.762, which gives 628.238 to 695.762.
    const struct {
        double energy, low, high;
    } lines[] = {
        { 365, 339.9305, 390.0695 },
        { 605, 572.7242, 637.2758 },
        { 662, 628.2380, 695.7620 },
        { 796, 758.9784, 833.0216 },
        { 1460, 1409.8610, 1510.1390 },
    };
    for (const auto& line : lines) {
        const EnergyWindow window = DefaultWindow(line.energy);
        EXPECT_NEAR(line.low, window.low, 1e-4) << line.energy;
        EXPECT_NEAR(line.high, window.high, 1e-4) << line.energy;
    }
    // The 605 keV window ends at 637.28, above the 628.24 where the next one starts; the 662 keV
    // window ends at 695.76, well below 758.98.
    EXPECT_TRUE(WindowsOverlap(DefaultWindow(605), DefaultWindow(662)));
    EXPECT_FALSE(WindowsOverlap(DefaultWindow(662), DefaultWindow(796)));
}

class WindowDefFileTest : public TemporaryWorkFolder {
protected:
    std::string Path() const { return folder + kWindowDefFileName; }

    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }

    // Taking the array by reference keeps its length in the type, so an array of another size does
    // not compile.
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
    EXPECT_EQ(1, ReadWindowDef(workFolder, windows));
    ExpectDefaults(windows);
}

TEST_F(WindowDefFileTest, ReadsLinesAndKeepsDefaultsOfTheOthers)
{
    Write("662 640.5 690\r\n\r\n1460 1400 1520\n");
    EnergyWindow windows[kNuclideLineCount];
    EXPECT_EQ(0, ReadWindowDef(workFolder, windows));
    EXPECT_DOUBLE_EQ(640.5, windows[2].low);
    EXPECT_DOUBLE_EQ(690, windows[2].high);
    EXPECT_DOUBLE_EQ(1400, windows[4].low);
    EXPECT_DOUBLE_EQ(DefaultWindow(365).low, windows[0].low);
}

TEST_F(WindowDefFileTest, DamagedFileGivesDefaults)
{
    const std::string good = "662 600 700\n";
    // The first text is "662 700 600", a window whose ends are swapped. A line energy given twice,
    // a decimal comma and a byte order mark also damage the file. The std::string wrappers give
    // the braced list a single element type, without which the loop would not compile.
    for (const std::string& text : { good.substr(0, 4) + "700 600\n", std::string("999 1 2\n"),
             std::string("662 600\n"), std::string("662 600 700 x\n"), std::string("662,0 600 700\n"),
             good + "662 610 700\n", std::string("# windows\n"), "\xEF\xBB\xBF" + good,
             // a line longer than three numbers can be, and a file over 64 KiB
             "662 600 700" + std::string(300, ' ') + "\n", good + std::string(64 * 1024, '\n') }) {
        Write(text);
        EnergyWindow windows[kNuclideLineCount];
        // Only the first 40 characters go into the message, since one text is over 64 KiB long.
        EXPECT_EQ(-1, ReadWindowDef(workFolder, windows)) << text.substr(0, 40);
        ExpectDefaults(windows);
    }
}

TEST_F(WindowDefFileTest, ReadingClearsAwayOnlyAKilledSavesTemporaries)
{
    // Reading deletes leftovers whose name has this form, a leading dot and a ".tmp-" ending with
    // a suffix. A name that merely starts with the file's own name, like the backup below, must be
    // kept.
    const std::string temporary = folder + ".ATSWindowDef.txt.tmp-Q1w2E3";
    const std::string usersCopy = Path() + ".backup";
    std::ofstream(temporary) << "662 600";
    std::ofstream(usersCopy) << "662 600 700\n";
    EnergyWindow windows[kNuclideLineCount];

    // The result is 1 because neither of the two files may be taken for the window file itself.
    EXPECT_EQ(1, ReadWindowDef(workFolder, windows));

    EXPECT_NE(0, access(temporary.c_str(), F_OK));
    EXPECT_EQ(0, access(usersCopy.c_str(), F_OK));
    std::remove(temporary.c_str());
    std::remove(usersCopy.c_str());
}

TEST_F(WindowDefFileTest, WrittenWindowsReadBack)
{
    EnergyWindow windows[kNuclideLineCount];
    SetDefaultWindows(windows);
    windows[1] = { 590.25, 620 };
    ASSERT_EQ(0, WriteWindowDef(workFolder, windows));
    EnergyWindow read[kNuclideLineCount];
    ASSERT_EQ(0, ReadWindowDef(workFolder, read));
    for (int i = 0; i < kNuclideLineCount; ++i) {
        // The defaults come from square roots and have long fractions, so this exact comparison
        // holds only if the file keeps every significant digit.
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
