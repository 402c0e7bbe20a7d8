/*
 * Feeds text to GetATSInfo through temporary streams and checks both its return value and the
 * record it fills. Most rules sit in one table of inputs, where a single parameterised test parses
 * each row into a record pre-filled with junk and then runs the row's own check. The separate
 * tests cover what a row cannot express: a null stream, a repeated parse, standard output, the
 * process locale and a measurement file on disk. Rows that are about some other field still append
 * a complete block, because a header without one gives -1.
 */
#include "ats/ATSInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace {

// A stream holding text, left positioned at its end as after writing, and
// closed when the test ends.
struct TextStream {
    explicit TextStream(const std::string& text)
        : file(std::tmpfile())
    {
        // The size is passed explicitly, so text behind an embedded NUL byte is written too; the
        // NUL case in the table depends on that.
        std::fwrite(text.data(), 1, text.size(), file);
    }
    ~TextStream() { std::fclose(file); }
    // A copy would hold the same FILE, and both destructors would close it.
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;
    FILE* file;
};

// A record full of junk, so that a field the parser forgot to clear shows.
ATSInfo DirtyRecord()
{
    ATSInfo info;
    // No byte is zero afterwards, so an uncleared text has no terminator of its own and an
    // uncleared number cannot pass for 0.
    std::memset(&info, 0x5A, sizeof info);
    return info;
}

// The keyword must bring its own " = ", and the values start on the line below it. With the
// default count the block is complete; a smaller one makes a block that is cut short.
std::string Block(const char* keyword, const std::string& line, int lines = kATSChannels)
{
    std::string text = std::string(keyword) + "\n";
    for (int i = 0; i < lines; ++i)
        text += line + "\n";
    return text;
}

// Objects in one source file are initialised in the order they are defined, so this and kHeader
// must stay above kParseCases, which is built from them.
const std::string kSpectrBlock = Block("SPECTR = ", "1");

// Keywords 0 to 10 with their values, as a device writes them.
const std::string kHeader =
    "ATOMTEXSPECTRUM = ID-7\n"
    "DATE = 2012/05/01 10:00:00\n"
    "REMARK = rice\n"
    "DU_TYPE = DU-1\n"
    "TIME = 600\n"
    "BGNDTIME = 3600\n"
    "GEOMETRY = 2\n"
    "SERIAL = 1234\n"
    "WEIGHT = 98.5\n"
    "DOSERATE = 0.11\n"
    "TEMPERATURE = 17.9\n";

struct ParseCase {
    const char* name;
    std::string text;
    int expected;
    std::function<void(const ATSInfo&)> check; // what the record must hold on success
};

// googletest finds this overload through the namespace of ParseCase and prints the row's name with
// it; otherwise it would fall back to a dump of the object's bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesResultAndFields)
{
    const ParseCase& c = GetParam();
    TextStream stream(c.text);
    ATSInfo info = DirtyRecord();
    // ASSERT leaves the test on a wrong result, so the field check never runs on a record from a
    // parse that ended otherwise than expected.
    ASSERT_EQ(c.expected, GetATSInfo(stream.file, &info));
    // A nullptr in the table becomes an empty std::function, which tests false here; calling it
    // would throw.
    if (c.check)
        c.check(info);
}

// Binds only to an array of exactly kATSChannels values. The comparison is exact, and a NaN in any
// channel makes it false.
bool AllChannelsAre(const double (&values)[kATSChannels], double value)
{
    for (double v : values)
        if (v != value)
            return false;
    return true;
}

// Names become part of the test names, so they must be unique and hold only letters, digits and
// underscores. The failing block rows show that each of the 512 value lines must begin with a
// digit. With only 511 values, the following "SPECTR = " line is taken as the 512th, does not
// begin with a digit and fails the parse.
const ParseCase kParseCases[] = {
    {"EmptyInput", "", -1, nullptr},
    {"HeaderWithoutBlock", kHeader, -1, nullptr},
    {"HeaderAndOneBlock", kHeader + kSpectrBlock, 0,
     [](const ATSInfo& info) {
         EXPECT_STREQ("ID-7", info.atomtexSpectrum);
         EXPECT_STREQ("2012/05/01 10:00:00", info.date);
         EXPECT_STREQ("rice", info.remark);
         EXPECT_STREQ("DU-1", info.duType);
         EXPECT_EQ(600, info.time);
         EXPECT_EQ(3600, info.bgndTime);
         EXPECT_EQ(2, info.geometry);
         EXPECT_EQ(1234, info.serial);
         EXPECT_EQ(98.5, info.weight);
         // 0.11 has no exact binary form, but the text and the literal must round to the same
         // double, so exact equality holds.
         EXPECT_EQ(0.11, info.doseRate);
         EXPECT_EQ(17900, info.temperatureMilli);
         EXPECT_TRUE(AllChannelsAre(info.spectr, 1.0));
         // Everything the file does not mention was cleared.
         EXPECT_EQ(0, info.loaded);
         EXPECT_EQ(0, info.eCalibrationHeader);
         EXPECT_TRUE(AllChannelsAre(info.eCalibration, 0.0));
         EXPECT_TRUE(AllChannelsAre(info.bgndSpectr, 0.0));
         EXPECT_EQ(0.0, info.effCalibrationSum);
         EXPECT_EQ(0.0, info.rCalibrationSum);
     }},
    {"OnlyABlockLeavesTextsEmpty", kSpectrBlock, 0,
     [](const ATSInfo& info) {
         for (const char* text : {info.atomtexSpectrum, info.date, info.remark, info.duType})
             EXPECT_STREQ("", text);
         EXPECT_EQ(0, info.time);
         EXPECT_EQ(0.0, info.weight);
     }},
    {"KeywordsWrittenDifferentlyAreIgnored", "TIME=60\nTIME =60\ntime = 60\n TIME = 60\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) { EXPECT_EQ(0, info.time); }},
    {"BGNDTIMEIsNotTIME", "BGNDTIME = 70\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) {
         // Looking for "TIME = " anywhere in the line would find it inside "BGNDTIME = " and store
         // 70 here.
         EXPECT_EQ(0, info.time);
         EXPECT_EQ(70, info.bgndTime);
     }},
    {"BGNDSPECTRIsNotSPECTR", Block("BGNDSPECTR = ", "4"), 0,
     [](const ATSInfo& info) {
         EXPECT_TRUE(AllChannelsAre(info.bgndSpectr, 4.0));
         EXPECT_TRUE(AllChannelsAre(info.spectr, 0.0));
     }},
    {"IntegersFollowAtoi", "TIME =  +42s\nGEOMETRY = x1\nSERIAL = -7\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) {
         // Blanks and a plus sign are skipped and reading stops at the "s"; "x1" below starts with
         // no digit and gives 0.
         EXPECT_EQ(42, info.time);
         EXPECT_EQ(0, info.geometry);
         EXPECT_EQ(-7, info.serial);
     }},
    {"IntegersTooLargeSaturate", "TIME = 99999999999\nSERIAL = -99999999999\nGEOMETRY = 2147483647\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) {
         // 99999999999 does not fit an int and is held at the limit, while 2147483647 is the limit
         // itself and is read normally.
         EXPECT_EQ(INT_MAX, info.time);
         EXPECT_EQ(INT_MIN, info.serial);
         EXPECT_EQ(INT_MAX, info.geometry);
     }},
    {"BlockOf511LinesSwallowsNextKeyword", Block("SPECTR = ", "1", 511) + kSpectrBlock, -1, nullptr},
    {"BlockEndsWithInput", Block("SPECTR = ", "1", 300), -1, nullptr},
    {"BlockLineWithLeadingBlank", Block("SPECTR = ", " 1"), -1, nullptr},
    {"BlockLineWithMinus", Block("SPECTR = ", "-1"), -1, nullptr},
    {"BlockLineWithPoint", Block("SPECTR = ", ".5"), -1, nullptr},
    {"BlockLineEmpty", Block("SPECTR = ", ""), -1, nullptr},
    {"FailedBlockAfterGoodOne", kSpectrBlock + Block("BGNDSPECTR = ", "x"), -1, nullptr},
    {"BlockLineWithExponent", Block("SPECTR = ", "1e3"), 0,
     [](const ATSInfo& info) { EXPECT_TRUE(AllChannelsAre(info.spectr, 1000.0)); }},
    {"BlockLineWithTwoNumbers", Block("SPECTR = ", "12 34"), 0,
     [](const ATSInfo& info) { EXPECT_TRUE(AllChannelsAre(info.spectr, 12.0)); }},
    {"LineAfterBlockIsOrdinary", kSpectrBlock + "7\nDATE = after\n", 0,
     [](const ATSInfo& info) {
         // The block stops after its 512th line, so the "7" neither replaces a channel nor upsets
         // the DATE line behind it.
         EXPECT_TRUE(AllChannelsAre(info.spectr, 1.0));
         EXPECT_STREQ("after", info.date);
     }},
    {"RepeatedTextWithShorterValue", "DATE = 2012/05/01 10:00:00\nDATE = x\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) { EXPECT_EQ(std::string("x"), info.date); }},
    {"RepeatedBlockReplaces", kSpectrBlock + Block("SPECTR = ", "2"), 0,
     [](const ATSInfo& info) { EXPECT_TRUE(AllChannelsAre(info.spectr, 2.0)); }},
    {"RepeatedCalibrationBlocksAddUp",
     Block("EFFCALIBRATION = ", "1") + Block("EFFCALIBRATION = ", "2") + Block("RCALIBRATION = ", "0.5"), 0,
     [](const ATSInfo& info) {
         // Unlike SPECTR, where the later block wins, these blocks are added: 512 times 1 plus 512
         // times 2 is 1536. The halves of the other block add up to 256.
         EXPECT_EQ(3.0 * kATSChannels, info.effCalibrationSum);
         EXPECT_EQ(0.5 * kATSChannels, info.rCalibrationSum);
     }},
    // One read takes 254 characters; the rest of the line is a line of its own.
    {"OverlongLineRemainderIgnored", "REMARK = " + std::string(245, 'a') + "bbbb\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) { EXPECT_EQ(std::string(245, 'a'), info.remark); }},
    {"OverlongLineRemainderWithKeyword", "REMARK = " + std::string(245, 'a') + "DATE = tail\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) {
         // "REMARK = " takes 9 of the 254 characters, which leaves 245 for the value. The next
         // read then starts exactly at "DATE = ", as if it stood on a line of its own.
         EXPECT_EQ(std::string(245, 'a'), info.remark);
         EXPECT_STREQ("tail", info.date);
     }},
    {"CrLfLineEnds", "DATE = a\r\n" + Block("SPECTR = \r", "5\r"), 0,
     [](const ATSInfo& info) {
         EXPECT_STREQ("a", info.date);
         EXPECT_TRUE(AllChannelsAre(info.spectr, 5.0));
     }},
    // A line-end character in the second-to-last place cuts the line there.
    {"CrBeforeLastCharacterCutsLine", kSpectrBlock + "DATE = ab\rc", 0,
     [](const ATSInfo& info) { EXPECT_STREQ("ab", info.date); }},
    // The line ends at a NUL byte; what follows it on the line is not seen.
    {"NulByteEndsTheLine", std::string("DATE = a\0b\n", 11) + Block("SPECTR = ", std::string("3\0x", 3)), 0,
     [](const ATSInfo& info) {
         // The input strings are built with explicit lengths, 11 and 3, since construction from a
         // bare literal would stop at the NUL.
         EXPECT_STREQ("a", info.date);
         EXPECT_TRUE(AllChannelsAre(info.spectr, 3.0));
     }},
    {"MultiMegabyteValueLine", "REMARK = " + std::string(4 << 20, 'z') + "\n" + kSpectrBlock, 0,
     [](const ATSInfo& info) { EXPECT_EQ(std::string(245, 'z'), info.remark); }},
    // A 3 MB digit line fills the whole block in 254-character pieces.
    {"MultiMegabyteBlockLine", "SPECTR = \n" + std::string(3 << 20, '9') + "\n", 0,
     [](const ATSInfo& info) {
         // 254 nines are just under 1e254, whereas 253 would stay below 1e253, so the bound proves
         // the length of each piece. The block uses 512 times 254, or 130048 digits, and the rest
         // are ordinary lines without a keyword.
         EXPECT_GT(info.spectr[0], 9.9e253);
         EXPECT_GT(info.spectr[kATSChannels - 1], 9.9e253);
     }},
};

INSTANTIATE_TEST_SUITE_P(ATSParser, ParseTest, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& row) { return row.param.name; });

TEST(ATSParserTest, TemperatureIsStoredInThousandthsTruncatedTowardZero)
{
    // Casting an out-of-range double or a NaN to int is undefined in C++, so the last rows fix
    // what must come out instead. The row with -3.7 gives -3700, and text without a number counts
    // as 0.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"17.9", 17900}, {"-3.7", -3700},
        {"1.005", 1004}, // the product lies just below 1005
        {"1e300", INT_MAX}, {"-1e300", INT_MIN}, {"nan", 0}, {"warm", 0},
    };
    for (const auto& c : cases) {
        TextStream stream(std::string("TEMPERATURE = ") + c.value + "\n" + kSpectrBlock);
        ATSInfo info;
        ASSERT_EQ(0, GetATSInfo(stream.file, &info)) << c.value;
        EXPECT_EQ(c.expected, info.temperatureMilli) << c.value;
    }
}

TEST(ATSParserTest, MissingStreamLeavesRecordUntouched)
{
    // Had the parser cleared the record before checking the stream, the junk would be gone and the
    // comparison below would fail.
    ATSInfo info = DirtyRecord();
    const ATSInfo before = info;
    EXPECT_EQ(-1, GetATSInfo(nullptr, &info));
    EXPECT_EQ(0, std::memcmp(&before, &info, sizeof info));
}

TEST(ATSParserTest, ReadsFromTheStartWhateverThePosition)
{
    TextStream stream("DATE = first\n" + kSpectrBlock);
    ATSInfo info;
    // C demands a flush or a repositioning between writing and reading the same stream. Tests
    // without this call rely on GetATSInfo going back to the start itself.
    std::fseek(stream.file, 0, SEEK_END);
    ASSERT_EQ(0, GetATSInfo(stream.file, &info));
    EXPECT_STREQ("first", info.date);
    // Read to its end once already: the second parse sees the same text.
    ASSERT_EQ(0, GetATSInfo(stream.file, &info));
    EXPECT_STREQ("first", info.date);
}

TEST(ATSParserTest, BinaryJunkIsNoMeasurement)
{
    // The fixed seed yields the same junk on every run, so a failure can be repeated.
    std::mt19937 generator(20120501);
    std::string junk(1 << 20, '\0');
    for (char& c : junk)
        c = static_cast<char>(generator());
    TextStream stream(junk);
    ATSInfo info;
    EXPECT_EQ(-1, GetATSInfo(stream.file, &info));
}

TEST(ATSParserTest, ListsKeywordLengthsOnStandardOutput)
{
    TextStream stream(kSpectrBlock);
    ATSInfo info;
    ::testing::internal::CaptureStdout();
    GetATSInfo(stream.file, &info);
    // Lengths include the " = ", so DATE counts 4 + 3 = 7. Each keyword is right-aligned with it
    // in 20 columns, followed by the length in 4. The whole captured text is compared, so any
    // further output on standard output would fail here.
    EXPECT_EQ("  ATOMTEXSPECTRUM =   18\n"
              "             DATE =    7\n"
              "           REMARK =    9\n"
              "          DU_TYPE =   10\n"
              "             TIME =    7\n"
              "         BGNDTIME =   11\n"
              "         GEOMETRY =   11\n"
              "           SERIAL =    9\n"
              "           WEIGHT =    9\n"
              "         DOSERATE =   11\n"
              "      TEMPERATURE =   14\n"
              "     ECALIBRATION =   15\n"
              "       BGNDSPECTR =   13\n"
              "           SPECTR =    9\n"
              "   EFFCALIBRATION =   17\n"
              "     RCALIBRATION =   15\n",
              ::testing::internal::GetCapturedStdout());
}

// Qt adopts the desktop's locale for the whole process; in one that writes
// "17,9" the C library would read "17.9" as 17.
TEST(ATSParserTest, NumbersReadTheSameUnderACommaDecimalLocale)
{
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char folder[] = "/tmp/vellumir-locale-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string source = std::string(folder) + "/comma.def";
    FILE* definition = std::fopen(source.c_str(), "w");
    ASSERT_NE(nullptr, definition);
    std::fputs("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n", definition);
    // Closing flushes the definition to disk before localedef reads it.
    std::fclose(definition);
    // -c: the definition holds only the numeric category, which is all we need.
    const std::string build = "localedef -c -i " + source + " " + folder + "/comma >/dev/null 2>&1";
    // The exit status is not used; whether the locale was built shows when setlocale tries to load
    // it.
    std::system(build.c_str());
    // The C library looks in LOCPATH while setlocale loads the locale, so the variable is needed
    // only around that call.
    setenv("LOCPATH", folder, 1);
    const bool switched = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    unsetenv("LOCPATH");
    ASSERT_TRUE(switched) << "could not build a comma-decimal locale with localedef";

    TextStream stream("WEIGHT = 98.5\nTEMPERATURE = 17.9\n" + Block("SPECTR = ", "2.5"));
    ATSInfo info;
    const int result = GetATSInfo(stream.file, &info);
    // The locale belongs to the whole process, so it is restored before the assertions; one that
    // failed earlier would leave the comma in force for later tests.
    std::setlocale(LC_NUMERIC, "C");
    std::filesystem::remove_all(folder);

    ASSERT_EQ(0, result);
    // With the comma in force, plain C library reading would stop at each point and give 98, 17000
    // and 2 for these three checks.
    EXPECT_EQ(98.5, info.weight);
    EXPECT_EQ(17900, info.temperatureMilli);
    EXPECT_EQ(2.5, info.spectr[0]);
}

// Our own synthetic measurement: every keyword, 512 channels in each block,
// CRLF line ends and a Shift-JIS remark, as the conversion step hands it on.
TEST(ATSParserTest, ReadsEveryFieldOfACompleteMeasurement)
{
    FILE* file = std::fopen(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", "r");
    ASSERT_NE(nullptr, file);
    ATSInfo info = DirtyRecord();
    const int result = GetATSInfo(file, &info);
    // Closed ahead of the assertion, which would otherwise leave the test with the file still
    // open.
    std::fclose(file);
    ASSERT_EQ(0, result);

    EXPECT_EQ(0, info.loaded);
    EXPECT_STREQ("VLM-TEST-0042", info.atomtexSpectrum);
    EXPECT_STREQ("2012/05/01 14:32:10", info.date);
    // 玄米　新潟県産（試験用）
    EXPECT_STREQ("\x8c\xba\x95\xc4\x81\x40\x90\x56\x8a\x83\x8c\xa7\x8e\x59\x81\x69\x8e\x8e\x8c\xb1\x97\x70\x81\x6a",
                 info.remark);
    EXPECT_STREQ("DU-1", info.duType);
    EXPECT_EQ(3600, info.time);
    EXPECT_EQ(7200, info.bgndTime);
    EXPECT_EQ(1, info.geometry);
    EXPECT_EQ(10427, info.serial);
    EXPECT_EQ(512.25, info.weight);
    EXPECT_EQ(0.085, info.doseRate);
    EXPECT_EQ(21500, info.temperatureMilli);
    EXPECT_EQ(512, info.eCalibrationHeader);
    for (int k = 0; k < kATSChannels; ++k) {
        // Neighbouring channels differ in all three blocks, so a shift by one line shows: here
        // channel 0 is 3.0, channel 1 is 9.75 and channel 511 is 3452.25. ASSERT stops at the
        // first wrong channel instead of reporting hundreds.
        ASSERT_EQ(3.0 + 6.75 * k, info.eCalibration[k]) << k;
        ASSERT_EQ((k * 11) % 97, info.bgndSpectr[k]) << k;
        ASSERT_EQ((k * 37) % 1000, info.spectr[k]) << k;
    }
    EXPECT_EQ(0.0, info.effCalibrationSum);
    EXPECT_EQ(0.0, info.rCalibrationSum);
}

} // namespace
