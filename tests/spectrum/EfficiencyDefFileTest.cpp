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
    EXPECT_EQ(nullptr, FindEfficiency(table, -1, 2));
}

TEST(EfficiencyDef, DamagedTextGivesAnEmptyTable)
{
    for (const char* text : { "0 662 0.02\n", "0 662 0.02 0.04 1\n", "3 662 0.02 0.04\n",
             "-1 662 0.02 0.04\n", "0.5 662 0.02 0.04\n", "0 661 0.02 0.04\n", "0 662 0 0.04\n",
             "0 662 -0.02 0.04\n", "0 662 0.02 -0.01\n", "0 662 0.02 0.04\n0 662 0.03 0.04\n",
             "0 662 0,02 0.04\n", "0 662 nan 0.04\n", "# efficiencies\n", "0 365 0.05 0.1\n0 662 inf 0\n" }) {
        EfficiencyTable table {};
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
    table.entries[0][2] = { true, 0.1 + 0.2, 1.0 / 3 };
    table.entries[2][4] = { true, 1e-7, 0 };
    const std::string text = FormatEfficiencyDef(table);
    EXPECT_EQ("0 662 0.30000000000000004 0.3333333333333333\n2 1460 1e-07 0\n", text);
    EfficiencyTable read;
    ASSERT_EQ(0, ParseEfficiencyDef(text, read));
    for (int geometry = 0; geometry < kGeometryCount; ++geometry) {
        for (int line = 0; line < kNuclideLineCount; ++line) {
            EXPECT_EQ(table.entries[geometry][line].present, read.entries[geometry][line].present);
            EXPECT_EQ(table.entries[geometry][line].value, read.entries[geometry][line].value);
            EXPECT_EQ(table.entries[geometry][line].relativeUncertainty,
                read.entries[geometry][line].relativeUncertainty);
        }
    }
}

class EfficiencyDefFile : public TemporaryWorkFolder {
protected:
    std::string Path() const { return folder + kEfficiencyDefFileName; }
};

TEST_F(EfficiencyDefFile, MissingFileGivesNoEntries)
{
    EfficiencyTable table {};
    table.entries[0][0] = { true, 1, 1 };
    EXPECT_EQ(1, ReadEfficiencyDef(workFolder, table));
    EXPECT_FALSE(table.entries[0][0].present);
}

TEST_F(EfficiencyDefFile, DamagedFileGivesNoEntries)
{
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
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path().filename().string());
    EXPECT_THAT(entries, testing::ElementsAre(kEfficiencyDefFileName));
}

} // namespace
