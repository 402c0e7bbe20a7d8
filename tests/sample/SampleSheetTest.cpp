// A batch's sample sheet: any of the detail columns in any order, and every
// fault named with its line.
#include "sample/SampleSheet.h"

#include "TemporaryWorkFolder.h"
#include "settings/FileBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(SampleSheet, ReadsTheColumnsItNamesInTheirOrder)
{
    const std::string text
        = "\xEF\xBB\xBF"
          "remark,file,weight_g,sampled,sample_id,name,geometry,customer\r\n"
          "\"a, b\",data/rice.ats,\xEF\xBC\x95\xEF\xBC\x90\xEF\xBC\x90,2026-12-01 08:30,R1,"
          "\xE7\x8E\x84\xE7\xB1\xB3,U8,Lab\r\n"
          ",data/mushroom.ats,,,,,,\r\n";
    SampleSheet sheet;
    std::string error;
    ASSERT_TRUE(ParseSampleSheet(text, sheet, error)) << error;
    ASSERT_EQ(sheet.rows.size(), 2u);
    const SampleEntry* rice = sheet.Find("data/rice.ats");
    ASSERT_NE(rice, nullptr);
    EXPECT_EQ(rice->remark, "a, b");
    EXPECT_EQ(rice->weightGrams, 500); // typed in full width
    ASSERT_TRUE(rice->sampled.has_value());
    EXPECT_EQ(SamplingDateText(*rice->sampled), "2026-12-01 08:30");
    EXPECT_EQ(rice->sampleId, "R1");
    EXPECT_EQ(rice->name, "\xE7\x8E\x84\xE7\xB1\xB3");
    EXPECT_EQ(rice->geometry, "U8");
    EXPECT_EQ(rice->customer, "Lab");
    const SampleEntry* mushroom = sheet.Find("data/mushroom.ats");
    ASSERT_NE(mushroom, nullptr);
    EXPECT_TRUE(mushroom->Empty());
    EXPECT_EQ(sheet.Find("rice.ats"), nullptr); // named as on the command line, not by its base name
}

TEST(SampleSheet, ReadsASheetSavedInCP932AsUtf8)
{
    // 玄米 and ５００ in CP932, as a spreadsheet program saves them by default.
    SampleSheet sheet;
    std::string error;
    ASSERT_TRUE(ParseSampleSheet(
        "file,name,weight_g\r\na.ats,\x8C\xBA\x95\xC4,\x82\x54\x82\x4F\x82\x4F\r\n", sheet, error))
        << error;
    const SampleEntry* entry = sheet.Find("a.ats");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "\xE7\x8E\x84\xE7\xB1\xB3");
    EXPECT_EQ(entry->weightGrams, 500);
}

TEST(SampleSheet, NamesTheLineOfEachFault)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        { "file,weight,name\n", "line 1: unknown column \"weight\"" },
        { "file,name,name\n", "line 1: column \"name\" twice" },
        { "sample_id,name\nS1,rice\n", "line 1: no column \"file\"" },
        { "", "line 1: no header" },
        { "file,weight_g\na.ats,250\nb.ats,heavy\n", "line 3: weight_g \"heavy\" is no weight in grams" },
        { "file,weight_g\na.ats,0\n", "line 2: weight_g \"0\" is no weight in grams" },
        { "file,sampled\na.ats,2026/12/01 08:30\n",
            "line 2: sampled \"2026/12/01 08:30\" is no date as YYYY-MM-DD HH:MM" },
        { "file,sampled\na.ats,2026-12-01 24:00\n",
            "line 2: sampled \"2026-12-01 24:00\" is no date as YYYY-MM-DD HH:MM" },
        { "file,name\na.ats,x\n\nb.ats,y\na.ats,z\n", "line 5: \"a.ats\" is named a second time" },
        { "file,name\na.ats,x,extra\n", "line 2: 3 cells instead of 2" },
        { "file,name\n,x\n", "line 2: no file named" },
        { "file,name\na.ats,\"x\n", "line 2: a quoted cell is not closed where it should be" },
    };
    for (const auto& c : cases) {
        SampleSheet sheet;
        std::string error;
        EXPECT_FALSE(ParseSampleSheet(c.text, sheet, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

class SampleSheetFile : public TemporaryWorkFolder { };

TEST_F(SampleSheetFile, AFolderOrAMissingFileIsNoSheet)
{
    SampleSheet sheet;
    std::string error;
    EXPECT_FALSE(ReadSampleSheet(folder + "missing.csv", sheet, error));
    EXPECT_EQ(error, "cannot be read");
    EXPECT_FALSE(ReadSampleSheet(folder, sheet, error));
    EXPECT_EQ(error, "is no regular file or cannot be read");
    const std::string text = "file,name\na.ats,rice\n";
    WriteBytes(folder + "sheet.csv", Bytes(text.begin(), text.end()));
    ASSERT_TRUE(ReadSampleSheet(folder + "sheet.csv", sheet, error)) << error;
    EXPECT_EQ(sheet.Find("a.ats")->name, "rice");
}

} // namespace
