// The report template: strict key=value lines, and saves that read back.
#include "report/ReportTemplate.h"

#include "TemporaryWorkFolder.h"
#include "settings/FileBytes.h"

#include <gtest/gtest.h>

namespace {

// Tests the reading of a report template from text and its saving to and reading from a folder.
// The parsing tests work on strings alone, one for accepted text and one for the exact message of
// each fault. The folder test then saves a template, compares the file with the expected bytes,
// reads it back, and checks that a refused save leaves that file as it was.
TEST(ReportTemplate, ReadsEveryKeyAndKeepsDefaultsForTheOthers)
{
    const std::string text = "\xEF\xBB\xBF"
                             "lab_name=\xE6\x9D\xB1\xE6\xB5\xB7\xE5\x88\x86\xE6\x9E\x90\r\n"
                             "\n"
                             "method=NaI(Tl) screening, a=b\n"
                             "limits=\n"
                             "operator=Sato";
    ReportTemplate read;
    // A value from before the call, to show that parsing starts from the defaults and does not
    // merge into what the caller had.
    read.approver = "to be forgotten";
    std::string error;
    ASSERT_TRUE(ParseReportTemplate(text, read, error)) << error;
    EXPECT_EQ(read.labName, "\xE6\x9D\xB1\xE6\xB5\xB7\xE5\x88\x86\xE6\x9E\x90"); // UTF-8 as written
    // Only the first '=' divides key from value, so "a=b" stays part of the method.
    EXPECT_EQ(read.method, "NaI(Tl) screening, a=b");
    EXPECT_EQ(read.limits, "");
    EXPECT_EQ(read.operatorName, "Sato");
    EXPECT_EQ(read.approver, "");
    // The key is absent from the text, so the default pattern stands.
    EXPECT_EQ(read.reportNumber, "R-{yyyy}-{nnnn}");
}

TEST(ReportTemplate, NamesTheLineOfAFault)
{
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        { "lab_name=A\nlab name\n", u8"2行目：「key=value」の形ではありません" },
        { "lab_nmae=A\n", u8"1行目：知らないキー「lab_nmae」です" },
        { "operator=A\n\noperator=B\n", u8"3行目：「operator」が二度目です" },
    };
    for (const auto& c : cases) {
        ReportTemplate read;
        std::string error;
        EXPECT_FALSE(ParseReportTemplate(c.text, read, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

class ReportTemplateFolder : public TemporaryWorkFolder { };

TEST_F(ReportTemplateFolder, ASavedTemplateReadsBackAndALineEndIsRefused)
{
    ReportTemplate written;
    std::string error;
    ReportTemplate read;
    EXPECT_EQ(ReadReportTemplate(folder, read, error), TemplateState::Missing);
    written.labName = "Lab";
    written.labPhone = "03-0000-0000";
    written.reportNumber = "FL{yy}-{nnn}";
    written.detector = "NaI 2x2";
    ASSERT_TRUE(SaveReportTemplate(folder, written, error)) << error;
    const Bytes bytes = ReadBytes(folder + kReportTemplateName);
    // All nine keys are written in a fixed order, the empty ones too, each line ended by a bare
    // line feed.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
        "lab_name=Lab\nlab_address=\nlab_phone=03-0000-0000\nreport_number=FL{yy}-{nnn}\noperator=\n"
        "approver=\nmethod=\ndetector=NaI 2x2\nlimits=\n");
    ASSERT_EQ(ReadReportTemplate(folder, read, error), TemplateState::Read) << error;
    EXPECT_EQ(read.reportNumber, "FL{yy}-{nnn}");
    EXPECT_EQ(read.detector, "NaI 2x2");

    // Each value has one line in the file, so the part after the break would read back as a line
    // without a key. The save fails as a whole.
    written.limits = "100 Bq/kg\n50 Bq/kg";
    EXPECT_FALSE(SaveReportTemplate(folder, written, error));
    ASSERT_EQ(ReadReportTemplate(folder, read, error), TemplateState::Read);
    EXPECT_EQ(read.limits, ""); // the file kept its last good contents
}

} // namespace
