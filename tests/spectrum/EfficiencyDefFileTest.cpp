/*
 * Pins down the text form in which efficiencies are stored, first as a plain string and then as a
 * file in a work folder. A line holds container, energy in keV, value and relative uncertainty,
 * optionally followed by how the value was made. Parsing turns the energy into a line index, so
 * lookups use 0 for 365 keV, 2 for 662, 3 for 796 and 4 for 1460. One bad line empties the whole
 * table, in the parser as in the file reader. Formatting and parsing must be exact inverses, so
 * numbers are compared without tolerance.
 */
#include "spectrum/EfficiencyDefFile.h"

#include "TemporaryWorkFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(EfficiencyDef, ReadsEntriesByContainerAndLine)
{
    EfficiencyTable table;
    // CRLF and LF may be mixed, blank lines and leading blanks are skipped, and the last line
    // needs no line end. The containers come as 0, 2, 1, so order does not matter, and an
    // uncertainty of 0 is accepted.
    ASSERT_EQ(0, ParseEfficiencyDef("0 662 0.0213 0.04\r\n\r\n2 1460 5e-3 0\n  1 365 0.05 0.1", table));
    const Efficiency* cesium = FindEfficiency(table, 0, 2);
    ASSERT_NE(nullptr, cesium);
    EXPECT_DOUBLE_EQ(0.0213, cesium->value);
    EXPECT_DOUBLE_EQ(0.04, cesium->relativeUncertainty);
    ASSERT_NE(nullptr, FindEfficiency(table, 2, 4));
    EXPECT_DOUBLE_EQ(0.005, FindEfficiency(table, 2, 4)->value);
    ASSERT_NE(nullptr, FindEfficiency(table, 1, 0));
    EXPECT_EQ(nullptr, FindEfficiency(table, 1, 2)); // no entry
    EXPECT_EQ(nullptr, FindEfficiency(table, 3, 2)); // no such container
    // A negative container must give null too, not an entry read from before the array.
    EXPECT_EQ(nullptr, FindEfficiency(table, -1, 2));
}

TEST(EfficiencyDef, DamagedTextGivesAnEmptyTable)
{
    // Each text breaks one rule: a field too few or too many, a container outside 0 to 2 or not
    // whole, an energy that is no line's, a value not above 0, a negative uncertainty, the same
    // entry twice, or something that is not a finite number. In the last text a good line comes
    // first, and it must not survive the bad one.
    for (const char* text : { "0 662 0.02\n", "0 662 0.02 0.04 1\n", "3 662 0.02 0.04\n",
             "-1 662 0.02 0.04\n", "0.5 662 0.02 0.04\n", "0 661 0.02 0.04\n", "0 662 0 0.04\n",
             "0 662 -0.02 0.04\n", "0 662 0.02 -0.01\n", "0 662 0.02 0.04\n0 662 0.03 0.04\n",
             "0 662 0,02 0.04\n", "0 662 nan 0.04\n", "# efficiencies\n", "0 365 0.05 0.1\n0 662 inf 0\n" }) {
        EfficiencyTable table {};
        // Filled beforehand, so a parser that returns -1 but leaves the caller's old entries in
        // place fails here.
        table.entries[1][1] = { true, 1, 1 };
        EXPECT_EQ(-1, ParseEfficiencyDef(text, table)) << text;
        for (const auto& row : table.entries) {
            for (const Efficiency& entry : row)
                EXPECT_FALSE(entry.present) << text;
        }
    }
}

TEST(EfficiencyDef, FormattedTableReadsBackTheSame)
{
    EfficiencyTable table {};
    // The sum 0.1 + 0.2 is not the double nearest 0.3. It takes 17 digits to read back the same,
    // while 1.0 / 3 needs only 16, so a fixed shorter precision would lose the first value.
    table.entries[0][2] = { true, 0.1 + 0.2, 1.0 / 3 };
    table.entries[2][4] = { true, 1e-7, 0 };
    const std::string text = FormatEfficiencyDef(table);
    EXPECT_EQ("0 662 0.30000000000000004 0.3333333333333333\n2 1460 1e-07 0\n", text);
    EfficiencyTable read;
    ASSERT_EQ(0, ParseEfficiencyDef(text, read));
    for (int geometry = 0; geometry < kGeometryCount; ++geometry) {
        for (int line = 0; line < kNuclideLineCount; ++line) {
            // Absent entries are compared as well, so parsing must leave them equal to those of an
            // empty table.
            EXPECT_EQ(table.entries[geometry][line].present, read.entries[geometry][line].present);
            EXPECT_EQ(table.entries[geometry][line].value, read.entries[geometry][line].value);
            EXPECT_EQ(table.entries[geometry][line].relativeUncertainty,
                read.entries[geometry][line].relativeUncertainty);
        }
    }
}

// How an efficiency was made, as a calibration saves it: a login that needs
// escaping, a certificate without a date.
EfficiencyOrigin Origin()
{
    EfficiencyOrigin origin;
    origin.window = { 628.2, 695.8 };
    origin.referenceSha256 = std::string(64, 'a');
    origin.certificateBq = 1520.5;
    origin.certificateRelativeUncertainty = 0.03;
    origin.certified = SamplingDate { 2025, 4, 1, 12, 0 };
    // The blank would end the field and the percent sign starts an escape, so they are written as
    // %20 and %25.
    origin.login = "sato 100%";
    // The blank between date and time becomes a T in the file, for the same reason, and must come
    // back as a blank.
    origin.saved = "2026-01-05 09:30:07";
    return origin;
}

TEST(EfficiencyDef, EachEntryKeepsHowItWasMadeBesideEntriesOfTheOldForm)
{
    EfficiencyTable table {};
    table.entries[0][2] = { true, 0.0227, 0.031, Origin() };
    EfficiencyOrigin undated = Origin();
    // Without a certified date and a reference hash, their words are left out of the line
    // altogether, not written with an empty value.
    undated.certified.reset();
    undated.referenceSha256.clear();
    table.entries[0][3] = { true, 0.018, 0.05, undated };
    table.entries[1][0] = { true, 0.05, 0.1 }; // as files before origins were kept
    const std::string text = FormatEfficiencyDef(table);
    EXPECT_EQ("0 662 0.0227 0.031 window=628.2:695.8 reference=" + std::string(64, 'a')
            + " certificate=1520.5:0.03 certified=2025-04-01T12:00 by=sato%20100%25 "
              "saved=2026-01-05T09:30:07\n"
              "0 796 0.018 0.05 window=628.2:695.8 certificate=1520.5:0.03 by=sato%20100%25 "
              "saved=2026-01-05T09:30:07\n"
              "1 365 0.05 0.1\n",
        text);
    EfficiencyTable read;
    ASSERT_EQ(0, ParseEfficiencyDef(text, read));
    ASSERT_TRUE(read.entries[0][2].origin.has_value());
    EXPECT_TRUE(*read.entries[0][2].origin == Origin());
    ASSERT_TRUE(read.entries[0][3].origin.has_value());
    EXPECT_TRUE(*read.entries[0][3].origin == undated);
    EXPECT_FALSE(read.entries[1][0].origin.has_value());

    EXPECT_FALSE(MadeWithOtherWindow(read.entries[0][2], { 628.2, 695.8 }));
    // The recorded low edge is 628.2, so 640 differs although the high edge still agrees.
    EXPECT_TRUE(MadeWithOtherWindow(read.entries[0][2], { 640, 695.8 }));
    EXPECT_FALSE(MadeWithOtherWindow(read.entries[1][0], { 1, 2 })); // no window known
}

TEST(EfficiencyDef, AnOriginThatDoesNotReadDamagesTheFile)
{
    const std::string entry = "0 662 0.02 0.04";
    // The valid remainder of an origin, so that most texts below differ from a good line in a
    // single place. Window and login must be present, whereas reference and certified may be
    // missing, as the test above shows.
    const std::string rest = " certificate=1520:0.03 by=sato saved=2026-01-05T09:30:07\n";
    for (const std::string& text : {
             entry + " window=628:700" + rest + "0 796 0.02 0.04 window=700:628" + rest, // low above high
             entry + " window=628" + rest,
             entry + "window=628:700" + rest, // no blank before the origin
             entry + " window=628:700 window=628:700" + rest, entry + " window=628:700 colour=red" + rest,
             entry + " window=628:700 reference=abc" + rest,
             entry + " window=628:700 certified=2025-04-01 12:00" + rest,
             entry + " window=628:700 certified=2025-02-30T12:00" + rest,
             entry + " window=628:700 certificate=0:0.03 by=sato saved=2026-01-05T09:30:07\n",
             entry + " window=628:700 certificate=1520:0.03 saved=2026-01-05T09:30:07\n", // who is missing
             entry + " window=628:700 certificate=1520:0.03 by=sa%2 saved=2026-01-05T09:30:07\n",
             entry + " window=628:700 certificate=1520:0.03 by=sato saved=2026-01-05T09:30:61\n",
             entry + " certificate=1520:0.03 by=sato saved=2026-01-05T09:30:07\n", // no window
         }) {
        EfficiencyTable table;
        EXPECT_EQ(-1, ParseEfficiencyDef(text, table)) << text;
        // The first text has a sound 662 keV entry before the bad 796 keV one, and even that entry
        // must be gone.
        EXPECT_EQ(nullptr, FindEfficiency(table, 0, 2)) << text;
    }
}

class EfficiencyDefFile : public TemporaryWorkFolder {
protected:
    // The name is appended directly, so folder has to end with a separator for the file to lie
    // inside it.
    std::string Path() const { return folder + kEfficiencyDefFileName; }
};

TEST_F(EfficiencyDefFile, MissingFileGivesNoEntries)
{
    EfficiencyTable table {};
    table.entries[0][0] = { true, 1, 1 };
    // A missing file returns 1, apart from the -1 of a damaged one, so callers can tell the two
    // cases apart. Both leave the table empty.
    EXPECT_EQ(1, ReadEfficiencyDef(workFolder, table));
    EXPECT_FALSE(table.entries[0][0].present);
}

TEST_F(EfficiencyDefFile, DamagedFileGivesNoEntries)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(Path(), std::ios::binary) << "0 662 0.02 0.04\n0 796 x 0.04\n";
    EfficiencyTable table;
    EXPECT_EQ(-1, ReadEfficiencyDef(workFolder, table));
    EXPECT_EQ(nullptr, FindEfficiency(table, 0, 2));
}

TEST_F(EfficiencyDefFile, WrittenTableReadsBackWithNothingLeftBeside)
{
    EfficiencyTable table {};
    table.entries[1][3] = { true, 0.0123, 0.07 };
    ASSERT_EQ(0, WriteEfficiencyDef(workFolder, table));
    EfficiencyTable read;
    ASSERT_EQ(0, ReadEfficiencyDef(workFolder, read));
    ASSERT_NE(nullptr, FindEfficiency(read, 1, 3));
    EXPECT_EQ(0.0123, FindEfficiency(read, 1, 3)->value);
    std::vector<std::string> entries;
    // Lists the whole folder, because a helper file left behind by the writing would show up as a
    // second entry.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path().filename().string());
    EXPECT_THAT(entries, testing::ElementsAre(kEfficiencyDefFileName));
}

} // namespace
