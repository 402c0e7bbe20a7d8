// A batch's sample sheet: any of the detail columns in any order, and every
// fault named with its line.
#include "sample/SampleSheet.h"

#include "TemporaryWorkFolder.h"
#include "settings/FileBytes.h"

#include <gtest/gtest.h>

namespace {

// Tests the parsing of a batch's sample sheet and its reading from disk. Most tests pass the text
// in directly and look the rows up by the file name as it stands in the sheet. They cover free
// column order, quoted cells, full-width digits and two encodings; a table then pairs each kind of
// fault with its complete message. The last test opens real paths, to tell a missing file and a
// folder from a good sheet.
TEST(SampleSheet, ReadsTheColumnsItNamesInTheirOrder)
{
    // The remark comes first and holds a quoted comma, so a reader that assumed a fixed order or
    // split at each comma would fail here.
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
    // A row with only a file name still counts as a row; its entry exists and is empty.
    EXPECT_TRUE(mushroom->Empty());
    EXPECT_EQ(sheet.Find("rice.ats"), nullptr); // named as on the command line, not by its base name
}

TEST(SampleSheet, ReadsASheetSavedInCP932AsUtf8)
{
    // 玄米 and ５００ in CP932, as a spreadsheet program saves them by default.
    SampleSheet sheet;
    std::string error;
    // There is no byte order mark, and the bytes of the name are not valid UTF-8. Both cells must
    // be converted before use: the name comes out as UTF-8, and the full-width digits as 500.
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
        { "file,weight,name\n", u8"1行目：知らない列「weight」があります" },
        { "file,name,name\n", u8"1行目：列「name」が二つあります" },
        { "sample_id,name\nS1,rice\n", u8"1行目：列「file」がありません" },
        { "", u8"1行目：見出しの行がありません" },
        { "file,weight_g\na.ats,250\nb.ats,heavy\n",
            u8"3行目：weight_g の「heavy」はグラム単位の重さではありません" },
        { "file,weight_g\na.ats,0\n", u8"2行目：weight_g の「0」はグラム単位の重さではありません" },
        { "file,sampled\na.ats,2026/12/01 08:30\n",
            u8"2行目：sampled の「2026/12/01 08:30」は YYYY-MM-DD HH:MM の形の日時ではありません" },
        { "file,sampled\na.ats,2026-12-01 24:00\n",
            u8"2行目：sampled の「2026-12-01 24:00」は YYYY-MM-DD HH:MM の形の日時ではありません" },
        { "file,name\na.ats,x\n\nb.ats,y\na.ats,z\n", u8"5行目：「a.ats」が二度目に出てきます" },
        { "file,name\na.ats,x,extra\n", u8"2行目：セルが2個ではなく3個あります" },
        { "file,name\n,x\n", u8"2行目：ファイルの名前がありません" },
        { "file,name\na.ats,\"x\n", u8"2行目：引用符で囲んだセルが正しく閉じていません" },
    };
    for (const auto& c : cases) {
        SampleSheet sheet;
        std::string error;
        EXPECT_FALSE(ParseSampleSheet(c.text, sheet, error)) << c.text;
        // The whole message is compared, so a change of wording must be made here as well.
        EXPECT_EQ(error, c.error);
    }
}

class SampleSheetFile : public TemporaryWorkFolder { };

TEST_F(SampleSheetFile, AFolderOrAMissingFileIsNoSheet)
{
    SampleSheet sheet;
    std::string error;
    EXPECT_FALSE(ReadSampleSheet(folder + "missing.csv", sheet, error));
    EXPECT_EQ(error, u8"読めません");
    // A folder exists but is no regular file, and it gets a message of its own, different from
    // that for a missing path.
    EXPECT_FALSE(ReadSampleSheet(folder, sheet, error));
    EXPECT_EQ(error, u8"通常のファイルではないか、読めません");
    const std::string text = "file,name\na.ats,rice\n";
    WriteBytes(folder + "sheet.csv", Bytes(text.begin(), text.end()));
    ASSERT_TRUE(ReadSampleSheet(folder + "sheet.csv", sheet, error)) << error;
    EXPECT_EQ(sheet.Find("a.ats")->name, "rice");
}

} // namespace
