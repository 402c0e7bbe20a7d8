// A file that cannot be read is named with what is wrong with it, in words:
// nothing in it, an encoding no reader takes, another kind of document, a
// measurement of another format under an .ats name, or the line at fault.
#include "measurement/LoadMeasurement.h"

#include "measurement/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FailedRead {
    const char* name;
    const char* path;
    std::string bytes;
    const char* message; // the message's start (CP932)
};

// text in UTF-16 or UTF-32 (ASCII only), without a byte-order mark.
std::string Wide(const std::string& text, int width, bool bigEndian)
{
    std::string bytes;
    for (char c : text) {
        std::string unit(static_cast<std::size_t>(width), '\0');
        unit[bigEndian ? unit.size() - 1 : 0] = c;
        bytes += unit;
    }
    return bytes;
}

const std::string kAtsHead = "ATOMTEXSPECTRUM = 1\r\nTIME = 600\r\n";

const FailedRead kFailedReads[] = {
    { "Empty", "empty.ats", "", "「empty.ats」は空のファイルです。" },
    { "OnlyBlanks", "blank.ats", "\xEF\xBB\xBF \r\n\t\n", "「blank.ats」は空白と改行だけのファイルです。" },
    { "PdfUnderAnAtsName", "report.ats", "%PDF-1.7\n%\xE2\xE3\n",
        "「report.ats」はPDF文書で、測定ファイルではありません。" },
    { "Spreadsheet", "table.xlsx", std::string("PK\x03\x04\x14\0\x06\0", 8),
        "「table.xlsx」はZIP形式のファイル（Excel・Wordの文書を含む）で、測定ファイルではありません。" },
    { "Utf16LittleEndianWithoutMark", "le.ats", Wide(kAtsHead, 2, false),
        "「le.ats」はバイト順マークのないUTF-16で書かれているため読めません。" },
    { "Utf16BigEndianWithoutMark", "be.spe", Wide("$SPEC_ID:\r\nx\r\n", 2, true),
        "「be.spe」はバイト順マークのないUTF-16で書かれているため読めません。" },
    { "Utf32", "wide.ats", "\xFF\xFE" + std::string(2, '\0') + Wide(kAtsHead, 4, false),
        "「wide.ats」はUTF-32で書かれているため読めません。" },
    { "SpeUnderAnAtsName", "spectrum.ats", "$SPEC_ID:\r\nsample\r\n$DATA:\r\n0 1\r\n5\r\n6\r\n",
        "「spectrum.ats」は名前はatsファイルですが、中身はIAEA SPEの形式です。" },
    { "Utf16AtsWithABadNumber", "new.ats", "\xFF\xFE" + Wide(kAtsHead + "WEIGHT = 0,5\r\n", 2, false),
        "「new.ats」をatsファイル（UTF-16）として読めませんでした。3行目：数値ではありません：「0,5」" },
    { "NumberThatIsNoNumber", "bad.ats", kAtsHead + "TIME = 6OO\r\n",
        "「bad.ats」をatsファイルとして読めませんでした。3行目：整数ではありません：「6OO」" },
    // Zeros on both sides of the pairs: binary, not text in UTF-16.
    { "Binary", "data.bin", std::string("\x01\0\0\x02\0\x03\x04\0\x05\0\0\x06", 12),
        "「data.bin」は読める形式の測定ファイルではありません。読めるのはats、" },
};

class ReadFailureMessage : public ::testing::TestWithParam<FailedRead> { };

TEST_P(ReadFailureMessage, SaysWhatIsWrongWithTheFile)
{
    const FailedRead& row = GetParam();
    const LoadResult result = ReadMeasurement(row.path, row.bytes);
    ASSERT_FALSE(result.measurement);
    const std::string expected = row.message;
    EXPECT_EQ(result.message.substr(0, expected.size()), expected) << CP932ToUtf8(result.message);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadFailureMessage, ::testing::ValuesIn(kFailedReads),
    [](const ::testing::TestParamInfo<FailedRead>& row) { return std::string(row.param.name); });

} // namespace
