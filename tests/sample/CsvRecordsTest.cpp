// Records as spreadsheet programs write them, and lines that read back as
// the fields they were made of.
#include "sample/CsvRecords.h"

#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

namespace {

// A text with the records it must give; fields and lines run in parallel, one entry for each
// record.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> fields;
    std::vector<int> lines;
};

class CsvParse : public ::testing::TestWithParam<ParseCase> { };

TEST_P(CsvParse, SplitsRecordsAndFields)
{
    std::vector<CsvRecord> records;
    int faultLine = 0;
    ASSERT_TRUE(ParseCsv(GetParam().text, records, faultLine));
    // Taking the records apart lets a failure print plain texts and numbers, and CsvRecord needs
    // no comparison of its own.
    std::vector<std::vector<std::string>> fields;
    std::vector<int> lines;
    for (const CsvRecord& record : records) {
        fields.push_back(record.fields);
        lines.push_back(record.line);
    }
    EXPECT_EQ(fields, GetParam().fields);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvParse,
    ::testing::Values(ParseCase { "plain_lf", "a,b\nc,d\n", { { "a", "b" }, { "c", "d" } }, { 1, 2 } },
        ParseCase { "crlf_no_last_end", "a,b\r\nc,d", { { "a", "b" }, { "c", "d" } }, { 1, 2 } },
        ParseCase { "empty_cells", ",x,\n", { { "", "x", "" } }, { 1 } },
        ParseCase { "blank_lines_keep_numbering", "a\n\n\r\nb\n", { { "a" }, { "b" } }, { 1, 4 } },
        ParseCase { "quoted_comma_quote_and_line_end", "\"a,1\",\"say \"\"hi\"\"\",\"x\r\ny\"\nnext\n",
            { { "a,1", "say \"hi\"", "x\r\ny" }, { "next" } }, { 1, 3 } },
        ParseCase { "lone_cr_inside_a_cell", "a\rb,c\n", { { "a\rb", "c" } }, { 1 } }),
    CaseName());

TEST(CsvParse, NamesTheLineOfAFault)
{
    const struct {
        std::string text;
        int line;
    } cases[] = {
        { "a\nb,\"open\nstill open\n", 2 },
        { "a\n\"closed\"x,b\n", 2 },
        { "\"two\nlines\" then,more\n", 2 },
    };
    for (const auto& c : cases) {
        std::vector<CsvRecord> records;
        int faultLine = 0;
        EXPECT_FALSE(ParseCsv(c.text, records, faultLine)) << c.text;
        EXPECT_EQ(faultLine, c.line) << c.text;
    }
}

TEST(CsvLine, QuotesOnlyWhatNeedsItAndReadsBack)
{
    // One field for each rule: a comma, a quote and a line end call for quotes, while empty and
    // UTF-8 fields stay bare.
    const std::vector<std::string> fields
        = { "plain", "", "a,b", "say \"hi\"", "two\nlines", "\xE7\x8E\x84\xE7\xB1\xB3" };
    const std::string line = CsvLine(fields);
    EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\xE7\x8E\x84\xE7\xB1\xB3\n");
    std::vector<CsvRecord> records;
    int faultLine = 0;
    ASSERT_TRUE(ParseCsv(line, records, faultLine));
    // The line end inside "two\nlines" is quoted, so it must not split the line into two records.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);
}

} // namespace
