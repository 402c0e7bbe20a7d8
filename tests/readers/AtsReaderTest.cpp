/*
 * Exercises ATS reading at several depths: whole files through LoadMeasurement, small texts built
 * in memory through ReadAtsText, and raw bytes through ReadAts and IsAts. A table of fixture files
 * drives one parameterised test, in which a row either checks the resulting measurement or gives
 * the message expected for a damaged file. The small-text tests pin down single rules for
 * keywords, numbers and dates, and another test compares two ways of decoding the same files.
 * Texts inside a measurement are expected in UTF-8, while messages are CP932 and are converted
 * just for printing.
 */
#include "readers/AtsReader.h"
#include "ats/Conversion.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kFormats = VELLUMIR_FIXTURES "/formats/";

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Each value is computed from its index instead of by repeated addition, so no rounding piles up.
// With 3 and 6.75, both exact in binary, the results can be compared for equality: Ramp(8, 3,
// 6.75) runs from 3 to 50.25.
std::vector<double> Ramp(int n, double first, double step)
{
    std::vector<double> values;
    for (int k = 0; k < n; ++k)
        values.push_back(first + step * k);
    return values;
}

// The eight-channel measurement that ats_8ch_* hold in different encodings.
void ExpectEightChannelMeasurement(const Measurement& m)
{
    EXPECT_EQ(m.format, MeasurementFormat::Ats);
    // Channel k holds 37 * k, except channel 5, where 12.5 stands in place of 185 to show that
    // fractions survive.
    EXPECT_EQ(m.foreground.counts, (std::vector<double> { 0, 37, 74, 111, 148, 12.5, 222, 259 }));
    EXPECT_EQ(m.foreground.calibration.table, Ramp(8, 3, 6.75));
    EXPECT_TRUE(m.foreground.calibration.coefficients.empty());
    EXPECT_EQ(m.foreground.liveTime, 600);
    EXPECT_EQ(m.foreground.realTime, 600);
    EXPECT_EQ(m.foreground.start, "2012-05-01T14:32:10");
    ASSERT_TRUE(m.background);
    EXPECT_EQ(m.background->counts, (std::vector<double> { 0, 11, 22, 33, 44, 55, 66, 77 }));
    EXPECT_EQ(m.background->calibration.table, m.foreground.calibration.table);
    EXPECT_EQ(m.background->liveTime, 1200);
    EXPECT_EQ(m.background->realTime, 1200);
    EXPECT_EQ(m.device, "DU-1");
    EXPECT_EQ(m.serial, "10427");
    EXPECT_EQ(m.sample, u8"玄米　新潟県産（試験用）");
    EXPECT_EQ(m.remark, "");
    EXPECT_EQ(m.geometry, "2");
    EXPECT_EQ(m.weightGrams, 98.5);
    ASSERT_TRUE(m.ats);
    EXPECT_EQ(m.ats->identifier, "VLM-SMALL-7");
    EXPECT_EQ(m.ats->date, "2012/05/01 14:32:10");
    EXPECT_EQ(m.ats->time, 600);
    EXPECT_EQ(m.ats->bgndTime, 1200);
    EXPECT_EQ(m.ats->geometryCode, 2);
    EXPECT_EQ(m.ats->temperatureMilli, 17900);
    EXPECT_EQ(m.ats->eCalibrationHeader, 8);
    EXPECT_TRUE(IsUnfamiliarAtsVariant(m)); // not 512 channels
}

// The check function decides how a row is used: if set, the file must read, and line and reason
// are ignored; if null, reason must be given, since it is appended to the expected message.
struct FixtureCase {
    const char* file;
    std::function<void(const Measurement&)> check; // for a file that reads
    int line; // for a damaged one: the line its message names (0: none)
    const char* reason; // CP932, part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FixtureCase; otherwise a failing row would be printed as raw bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

const FixtureCase kFixtureCases[] = {
    { "ats_8ch_shiftjis.ats", ExpectEightChannelMeasurement, 0, nullptr },
    { "ats_8ch_utf16le.ats", ExpectEightChannelMeasurement, 0, nullptr },
    { "ats_8ch_utf16be.ats", ExpectEightChannelMeasurement, 0, nullptr },
    { "ats_8ch_utf8bom_lf.ats", ExpectEightChannelMeasurement, 0, nullptr },
    { "ats_1024ch_utf16le.ats",
        [](const Measurement& m) {
            ASSERT_EQ(m.foreground.counts.size(), 1024u);
            // For channel 1023 this is 54219 % 4001 = 2206.
            EXPECT_EQ(m.foreground.counts[1023], (1023 * 53) % 4001); // every channel, not 512
            ASSERT_EQ(m.foreground.calibration.table.size(), 1024u);
            EXPECT_EQ(m.foreground.calibration.table[0], -1.5);
            // 2.93 has no exact binary form, so the last energy, about 2995.89, is compared within
            // a few units in the last place.
            EXPECT_DOUBLE_EQ(m.foreground.calibration.table[1023], -1.5 + 2.93 * 1023);
            EXPECT_FALSE(m.background);
            EXPECT_EQ(m.foreground.liveTime, 1800);
            EXPECT_EQ(m.foreground.start, "2012-05-01T14:32:10"); // written MM/DD/YYYY
            EXPECT_EQ(m.device, "BDKG-11M");
            EXPECT_EQ(m.ats->eCalibrationHeader, 1024);
            EXPECT_GT(m.ats->rCalibrationSum, 0);
            EXPECT_TRUE(IsUnfamiliarAtsVariant(m));
        },
        0, nullptr },
    { "ats_no_calibration.ats",
        [](const Measurement& m) {
            EXPECT_FALSE(m.foreground.calibration.Present());
            EXPECT_EQ(m.foreground.counts, std::vector<double>(512, 2.0)); // 512 lines without a count
            ASSERT_TRUE(m.background);
            EXPECT_EQ(m.background->counts, std::vector<double>(512, 1.0));
        },
        0, nullptr },
    { "ats_bad_number.ats", nullptr, 34, "SPECTRの値が数値ではありません：「12x4」" },
    { "ats_empty_count.ats", nullptr, 33, "SPECTRの値が数値ではありません" },
    { "ats_nan_count.ats", nullptr, 32, "SPECTRの値が数値ではありません：「nan」" },
    { "ats_negative_count.ats", nullptr, 39, "SPECTRの計数が負です：「-1」" },
    { "ats_short_block.ats", nullptr, 30,
        "BGNDSPECTRのブロックが7行で終わっています（ECALIBRATIONでは8チャネル）" },
    { "ats_long_block.ats", nullptr, 40, "SPECTRのブロックがECALIBRATIONの8チャネルより長く続いています" },
    { "ats_bad_time.ats", nullptr, 5, "整数ではありません：「6OO」" },
    { "ats_empty_weight.ats", nullptr, 9, "数値ではありません：「」" },
    { "ats_bad_channel_count.ats", nullptr, 13, "整数ではありません：「8x」" },
    { "ats_header_only.ats", nullptr, 0, "チャネルごとの値のブロック（SPECTRなど）がありません。" },
};

class AtsFixtureTest : public ::testing::TestWithParam<FixtureCase> { };

TEST_P(AtsFixtureTest, ReadsOrNamesTheFault)
{
    const FixtureCase& c = GetParam();
    const std::string path = kFormats + c.file;
    const LoadResult result = LoadMeasurement(path);
    ASSERT_EQ(result.recognised, MeasurementFormat::Ats);
    if (c.check) {
        ASSERT_TRUE(result.measurement) << result.message;
        EXPECT_EQ(result.message, "");
        c.check(*result.measurement);
        return;
    }
    ASSERT_FALSE(result.measurement);
    const std::string expected = "「" + path + "」をatsファイルとして読めませんでした。"
        + (c.line > 0 ? std::to_string(c.line) + "行目：" : std::string()) + c.reason;
    EXPECT_EQ(result.message.substr(0, expected.size()), expected) << CP932ToUtf8(result.message);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AtsFixtureTest, ::testing::ValuesIn(kFixtureCases),
    [](const ::testing::TestParamInfo<FixtureCase>& row) {
        // GoogleTest accepts letters, digits and underscores in these names and needs them to be
        // unique, so file stems must differ after the replacement too: "a-b" and "a_b" would
        // collide.
        std::string name = fs::path(row.param.file).stem().string();
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A complete 512-channel measurement of the familiar kind, as the device
// writes it: Shift-JIS, CRLF line ends.
TEST(AtsReader, ReadsEveryFieldOfAFamiliarMeasurement)
{
    const LoadResult result = LoadMeasurement(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats");
    ASSERT_TRUE(result.measurement) << CP932ToUtf8(result.message);
    const Measurement& m = *result.measurement;
    EXPECT_EQ(m.ats->identifier, "VLM-TEST-0042");
    EXPECT_EQ(m.ats->date, "2012/05/01 14:32:10");
    EXPECT_EQ(m.sample, u8"玄米　新潟県産（試験用）");
    EXPECT_EQ(m.device, "DU-1");
    EXPECT_EQ(m.foreground.liveTime, 3600);
    EXPECT_EQ(m.background->liveTime, 7200);
    EXPECT_EQ(m.ats->geometryCode, 1);
    EXPECT_EQ(m.serial, "10427");
    EXPECT_EQ(m.weightGrams, 512.25);
    EXPECT_EQ(m.ats->temperatureMilli, 21500);
    EXPECT_EQ(m.ats->eCalibrationHeader, 512);
    ASSERT_EQ(m.foreground.counts.size(), 512u);
    ASSERT_EQ(m.background->counts.size(), 512u);
    EXPECT_EQ(m.foreground.calibration.table, Ramp(512, 3, 6.75));
    // ASSERT stops at the first wrong channel instead of reporting hundreds. At k = 100 the
    // expected counts are 1100 % 97 = 33 for the background and 3700 % 1000 = 700 for the
    // foreground.
    for (int k = 0; k < 512; ++k) {
        ASSERT_EQ(m.background->counts[k], (k * 11) % 97) << k;
        ASSERT_EQ(m.foreground.counts[k], (k * 37) % 1000) << k;
    }
    EXPECT_FALSE(IsUnfamiliarAtsVariant(m));
}

// An eight-channel text with the keyword lines given before its blocks.
std::string SmallText(const std::string& header, const std::string& spectrum = "1")
{
    // The calibration block declares three channels with the energies 0, 1 and 2, and three count
    // lines follow to match it. The caller's header must end its last line itself, or ECALIBRATION
    // would not stand at a line start.
    std::string text = header + "ECALIBRATION = 3\n0\n1\n2\nSPECTR = \n";
    for (int k = 0; k < 3; ++k)
        text += spectrum + "\n";
    return text;
}

TEST(AtsReader, KeywordRules)
{
    // Only a keyword written exactly, at the start of its line, counts.
    ReadResult r = ReadAtsText(SmallText("TIME=60\nTIME =60\ntime = 60\n TIME = 60\nBGNDTIME = 70\n"));
    ASSERT_TRUE(r.measurement) << r.reason;
    // None of the four spellings counts: the first two lack a blank beside the equals sign, the
    // third is in small letters and the last is indented. The time therefore stays 0.
    EXPECT_EQ(r.measurement->ats->time, 0);
    EXPECT_EQ(r.measurement->ats->bgndTime, 70);
    EXPECT_FALSE(r.measurement->background); // a background time without its block

    // A keyword that comes again replaces the value; calibration blocks add up.
    r = ReadAtsText(SmallText("DATE = 2012/05/01 10:00:00\nDATE = x\n") + "SPECTR = \n2\n2\n2\n"
        + "EFFCALIBRATION = \n1\n1\n1\nEFFCALIBRATION = \n2\n2\n2\nRCALIBRATION = \n0.5\n0\n0\n");
    ASSERT_TRUE(r.measurement) << r.reason;
    EXPECT_EQ(r.measurement->ats->date, "x");
    // The second DATE line is kept as text but is no date, so the start is empty rather than left
    // over from the first line.
    EXPECT_EQ(r.measurement->foreground.start, "");
    EXPECT_EQ(r.measurement->foreground.counts, (std::vector<double> { 2, 2, 2 }));
    // Both blocks count: 3 * 1 + 3 * 2 = 9. The second SPECTR block, by contrast, replaced the
    // first.
    EXPECT_EQ(r.measurement->ats->effCalibrationSum, 9);
    EXPECT_EQ(r.measurement->ats->rCalibrationSum, 0.5);

    // Lines the reader does not use are not read, however they look.
    r = ReadAtsText(SmallText("DOSERATE = high\nSERIAL = A-17 \nMODE = 12x4\n"));
    ASSERT_TRUE(r.measurement) << r.reason;
    // The blank after A-17 is dropped, and the unreadable DOSERATE and MODE values do not stop the
    // reading.
    EXPECT_EQ(r.measurement->serial, "A-17");
}

TEST(AtsReader, NumbersAreReadStrictly)
{
    struct Case {
        const char* header;
        const char* count;
        bool reads;
    };
    // A row puts its value into an otherwise readable text, either in the header or as the count.
    // Blanks around a number are accepted but not inside it, and TIME takes whole numbers although
    // a count may have a fraction. The rows with ECALIBRATION = 0 and 65537 fail even though
    // SmallText adds a valid ECALIBRATION line after them.
    const Case cases[] = {
        { "", "3926.000000", true },
        { "", "2.5", true },
        { "", " 7 ", true },
        { "", "1e3", true },
        { "", "12x4", false },
        { "", "12 34", false },
        { "", "", false },
        { "", "-1", false },
        { "", "inf", false },
        { "TEMPERATURE = 17,9\n", "1", false },
        { "TIME = 600.0\n", "1", false },
        { "TIME = -5\n", "1", false },
        { "TIME = 99999999999\n", "1", false },
        { "GEOMETRY = x1\n", "1", false },
        { "WEIGHT = 98.5 g\n", "1", false },
        { "ECALIBRATION = 0\n", "1", false },
        { "ECALIBRATION = 65537\n", "1", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAtsText(SmallText(c.header, c.count)).measurement.has_value(), c.reads)
            << c.header << c.count;
}

TEST(AtsReader, TemperatureInThousandthsTruncatedTowardZero)
{
    // 1.005 is stored slightly below its decimal value, so a thousand times it falls just short of
    // 1005 and truncation gives 1004, where rounding would give 1005.
    const std::pair<const char*, int> cases[] = { { "17.9", 17900 }, { "-3.7", -3700 }, { "1.005", 1004 } };
    for (const auto& [value, milli] : cases) {
        const ReadResult r = ReadAtsText(SmallText(std::string("TEMPERATURE = ") + value + "\n"));
        ASSERT_TRUE(r.measurement) << value;
        EXPECT_EQ(r.measurement->ats->temperatureMilli, milli) << value;
    }
}

TEST(AtsReader, StartFromEitherDateOrder)
{
    // A leading year and a leading month are told apart, so 5/1 is the first of May, and the
    // twelve-hour clock turns 2 PM into 14 and 12 AM into 0. An impossible month or other text
    // gives an empty start without failing the file.
    const std::pair<const char*, const char*> cases[] = {
        { "2012/05/01 14:32:10", "2012-05-01T14:32:10" },
        { "05/01/2012 14:32:10", "2012-05-01T14:32:10" },
        { "5/1/2012 2:32:10 PM", "2012-05-01T14:32:10" },
        { "5/1/2012 12:02:00 AM", "2012-05-01T00:02:00" },
        { "2012/13/01 14:32:10", "" },
        { "yesterday", "" },
    };
    for (const auto& [date, iso] : cases) {
        const ReadResult r = ReadAtsText(SmallText(std::string("DATE = ") + date + "\n"));
        ASSERT_TRUE(r.measurement) << date;
        EXPECT_EQ(r.measurement->foreground.start, iso) << date;
        EXPECT_EQ(r.measurement->ats->date, date);
    }
}

// Endless blanks in the DATE line took the date pattern's recursion beyond
// the stack (found by fuzzing): blanks around the date are dropped, and a
// text longer than any date is none.
TEST(AtsReader, EndlessBlanksInTheDateLine)
{
    // Form feeds are blanks but not line ends, so the two million stay within one DATE line. In
    // the last case they stand inside the date, where they are not dropped, and the text is too
    // long to be a date.
    const std::string blanks(2'000'000, '\f');
    const std::pair<std::string, const char*> cases[] = {
        { "2012/05/01 14:32:10" + blanks, "2012-05-01T14:32:10" },
        { blanks + "05/01/2012 2:32:10 PM", "2012-05-01T14:32:10" },
        { "2012/05/01" + blanks + "14:32:10", "" },
    };
    for (const auto& [date, iso] : cases) {
        const ReadResult r = ReadAtsText(SmallText("DATE = " + date + "\n"));
        ASSERT_TRUE(r.measurement);
        EXPECT_EQ(r.measurement->foreground.start, iso);
    }
}

TEST(AtsReader, RecognisedByContentOrName)
{
    // The name says text here, so the UTF-16 content has to decide. The calls with empty bytes
    // below leave the decision to the name, where capitals are accepted.
    EXPECT_TRUE(IsAts(Bytes(kFormats + "ats_8ch_utf16le.ats"), "measurement.txt"));
    EXPECT_TRUE(IsAts(Bytes(kFormats + "ats_8ch_shiftjis.ats"), "no-extension"));
    EXPECT_TRUE(IsAts("", "/data/x.ATS"));
    EXPECT_TRUE(IsAts("", "x.atsx")); // the first three letters decide
    EXPECT_FALSE(IsAts("", "x.at"));
    EXPECT_FALSE(IsAts("channel,counts\n0,1\n", "ats/spectrum.csv"));
    EXPECT_FALSE(IsAts("  ATOMTEXSPECTRUM = x\n", "a.txt")); // not at a line start
}

// The window converts an .ats file with nkf and reads the converted
// Shift-JIS text; everything else decodes the bytes itself. Both must give
// the same measurement, or the same fault.
TEST(AtsReader, ConvertedAndInProcessReadingAgree)
{
    // mkdtemp writes the folder's final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/vellumir-both-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = std::string(pattern) + "/";
    const ConversionFiles files { NKF_EXECUTABLE, folder + "convert.sh", folder + "converted.txt",
        folder + "converted.ok" };
    int compared = 0;
    for (const fs::path& dir : { fs::path(VELLUMIR_FIXTURES), fs::path(kFormats) }) {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".ats")
                continue;
            const std::string path = entry.path().string();
            SCOPED_TRACE(path);
            // The output file is reused for each fixture, so a failed conversion must stop the
            // test; otherwise the text of an earlier fixture could be compared. The time limit
            // starts anew for each file.
            ASSERT_EQ(
                RunConversion(path.c_str(), files, std::chrono::steady_clock::now() + kConversionTimeLimit),
                0);
            // ReadAtsText takes decoded text, so nkf's Shift-JIS output is turned into UTF-8
            // first, whereas ReadAts gets the bytes of the file as they are.
            const ReadResult converted = ReadAtsText(CP932ToUtf8(Bytes(files.output)));
            const ReadResult direct = ReadAts(Bytes(path));
            ASSERT_EQ(converted.measurement.has_value(), direct.measurement.has_value());
            EXPECT_EQ(converted.reason, direct.reason);
            EXPECT_EQ(converted.line, direct.line);
            if (direct.measurement) {
                const Measurement& a = *converted.measurement;
                const Measurement& b = *direct.measurement;
                EXPECT_EQ(a.foreground.counts, b.foreground.counts);
                EXPECT_EQ(a.foreground.calibration.table, b.foreground.calibration.table);
                EXPECT_EQ(a.foreground.liveTime, b.foreground.liveTime);
                EXPECT_EQ(a.foreground.start, b.foreground.start);
                ASSERT_EQ(a.background.has_value(), b.background.has_value());
                if (a.background) {
                    EXPECT_EQ(a.background->counts, b.background->counts);
                    EXPECT_EQ(a.background->liveTime, b.background->liveTime);
                }
                EXPECT_EQ(a.device, b.device);
                EXPECT_EQ(a.serial, b.serial);
                EXPECT_EQ(a.sample, b.sample);
                EXPECT_EQ(a.geometry, b.geometry);
                EXPECT_EQ(a.weightGrams, b.weightGrams);
                EXPECT_EQ(a.ats->identifier, b.ats->identifier);
                EXPECT_EQ(a.ats->date, b.ats->date);
                EXPECT_EQ(a.ats->temperatureMilli, b.ats->temperatureMilli);
                EXPECT_EQ(a.ats->eCalibrationHeader, b.ats->eCalibrationHeader);
                EXPECT_EQ(a.ats->effCalibrationSum, b.ats->effCalibrationSum);
                EXPECT_EQ(a.ats->rCalibrationSum, b.ats->rCalibrationSum);
            }
            ++compared;
        }
    }
    fs::remove_all(folder);
    // Guards against a wrong or empty folder, with which the loop would pass without comparing
    // anything.
    EXPECT_GE(compared, 15);
}

TEST(LoadMeasurement, OnlyRegularFilesOfBoundedSize)
{
    char pattern[] = "/tmp/vellumir-load-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    const std::string fifo = folder + "/pipe.ats";
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // reader that simply opened it would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder + "/large.ats";
    std::ofstream(large).close();
    // One byte over 64 MiB, set by resizing so that the test need not write the data itself.
    fs::resize_file(large, (64 << 20) + 1);
    const std::string unknown = folder + "/spectrum.dat";
    std::ofstream(unknown) << "hello\n";

    const std::pair<std::string, std::string> cases[] = {
        { fifo,
            "「" + fifo + "」は通常のファイルではないため読めません。" }, // returns at once, no writer needed
        { folder, "「" + folder + "」はフォルダです。" },
        { large, "「" + large + "」は測定ファイルとしては大きすぎます（64 MiBまで）。" },
        { unknown, "「" + unknown + "」は読める形式の測定ファイルではありません。" },
        { folder + "/missing.ats", "「" + folder + "/missing.ats」を開けませんでした（" },
    };
    for (const auto& [path, message] : cases) {
        const LoadResult result = LoadMeasurement(path);
        EXPECT_FALSE(result.measurement) << path;
        EXPECT_EQ(result.message.substr(0, message.size()), message) << CP932ToUtf8(result.message);
    }
    fs::remove_all(folder);
}

} // namespace
