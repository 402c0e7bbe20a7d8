/*
 * Reads N42 fixtures of the 2006 and 2011 editions and checks counts, calibration, times and
 * descriptive texts against fixed values. Most readable files go through ReadFixture, which
 * reports a failed reading and hands back an empty measurement; the damaged ones form a
 * parameterised suite that expects a reason and a line number. Recognition is tested apart from
 * reading, since a damaged file must still be recognised.
 */
#include "readers/N42Reader.h"
#include "measurement/TextEncoding.h"

#include "FormatFixture.h"
#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

namespace {

// ASSERT cannot be used in a function that returns a value, so a failed reading is reported by
// EXPECT. The default measurement then lets the caller's own checks run on without touching an
// empty optional.
Measurement ReadFixture(const char* name)
{
    const ReadResult r = ReadN42(FormatFixture(name));
    EXPECT_TRUE(r.measurement) << name << ": " << CP932ToUtf8(r.reason) << " line " << r.line;
    return r.measurement.value_or(Measurement {});
}

using Counts = std::vector<double>;

} // namespace

TEST(N42Reader, Edition2011WithClassesItemsAndCountedZeroes)
{
    const Measurement m = ReadFixture("n42_2011.n42");
    EXPECT_EQ(m.format, MeasurementFormat::N42_2011);
    // Foreground: the first Foreground measurement, its zero runs expanded.
    EXPECT_EQ(m.foreground.counts, (Counts { 5, 0, 0, 0, 7.5, 3926, 0, 0, 1 }));
    EXPECT_EQ(m.foreground.calibration.coefficients, (Counts { -2.5, 3, 0.001 }));
    EXPECT_EQ(m.foreground.liveTime, 600);
    EXPECT_EQ(m.foreground.realTime, 620.5);
    EXPECT_EQ(m.foreground.start, "2024-03-01T10:15:30.25+09:00");
    // Background with its own calibration and times; the calibration
    // spectrum and the second foreground are skipped.
    ASSERT_TRUE(m.background);
    EXPECT_EQ(m.background->counts, (Counts { 4, 3, 2, 1, 0, 0, 1, 2 }));
    EXPECT_EQ(m.background->calibration.coefficients, (Counts { 0, 3 }));
    EXPECT_EQ(m.background->liveTime, 59 * 60 + 30);
    EXPECT_EQ(m.background->realTime, 3600);
    EXPECT_EQ(m.background->start, "2024-03-01T09:00:00");
    EXPECT_EQ(m.spectraSkipped, 2);
    // The item the foreground names, not the first one.
    EXPECT_EQ(m.device, "GammaScope 3");
    EXPECT_EQ(m.serial, "SN 0042");
    EXPECT_EQ(m.sample, "Soil 7");
    // The literal is split because a hexadecimal escape takes in all hex digits that follow: the C
    // after \xB0 would otherwise become part of it. The two bytes are the degree sign in UTF-8.
    EXPECT_EQ(m.remark,
        "dried at 105 \xC2\xB0"
        "C");
    EXPECT_EQ(m.geometry, "Marinelli 1 L");
    EXPECT_EQ(m.weightGrams, 250);
}

TEST(N42Reader, UndeclaredPrefixesBoundariesAndDeviationPairs)
{
    const Measurement m = ReadFixture("n42_2011_prefixed_deviation.n42");
    EXPECT_EQ(m.format, MeasurementFormat::N42_2011);
    EXPECT_EQ(m.foreground.counts, (Counts { 1, 2, 3, 4, 5, 6 }));
    // Polynomial energies 0, 10, ... 50 keV, each moved by the deviation
    // interpolated between (0, 0), (20, 2), (40, -4) and held beyond 40 keV.
    const double deviation[] = { 0, 1, 2, -1, -4, -4 };
    // Channel 1 at 10 keV lies halfway from 0 to 2 and moves by 1; channel 3 at 30 keV lies
    // halfway from 2 to -4 and moves by -1, giving 29. Channel 5 keeps the last deviation: 50 - 4
    // = 46. The size is asserted first because the loop indexes the table.
    ASSERT_EQ(m.foreground.calibration.table.size(), 6u);
    for (int c = 0; c < 6; ++c)
        EXPECT_DOUBLE_EQ(m.foreground.calibration.table[c], 10.0 * c + deviation[c]) << c;
    EXPECT_EQ(m.foreground.liveTime, 120); // plain seconds
    EXPECT_EQ(m.foreground.realTime, 125.5);
    EXPECT_EQ(m.foreground.start, "2024-03-01T10:15:30+01:00");
    EXPECT_EQ(m.device, ""); // "Unknown" says nothing
    ASSERT_TRUE(m.background);
    // Boundaries: each channel at its lower edge.
    EXPECT_EQ(m.background->calibration.table, (Counts { 1, 2.5, 4, 8, 16 }));
    EXPECT_EQ(m.background->realTime, 3600);
    EXPECT_EQ(m.spectraSkipped, 0);
}

TEST(N42Reader, Edition2006SourceTypesAndCubic)
{
    const Measurement m = ReadFixture("n42_2006.n42");
    EXPECT_EQ(m.format, MeasurementFormat::N42_2006);
    EXPECT_EQ(m.foreground.counts, (Counts { 0, 0, 10, 20, 0 }));
    // Coefficients run from the constant term up to the cubic one: channel 2 lies at 1 + 3 + 1 + 1
    // = 6.
    EXPECT_EQ(m.foreground.calibration.coefficients, (Counts { 1, 1.5, 0.25, 0.125 }));
    EXPECT_EQ(m.foreground.liveTime, 1790);
    EXPECT_EQ(m.foreground.realTime, 1800.5);
    EXPECT_EQ(m.foreground.start, "2023-11-02T08:30:00-05:00");
    ASSERT_TRUE(m.background);
    EXPECT_EQ(m.background->counts, (Counts { 2, 2, 2, 2 }));
    EXPECT_EQ(m.background->calibration.coefficients, (Counts { 1, 2 }));
    EXPECT_EQ(m.background->start, "2023-11-02T07:00:00");
    EXPECT_EQ(m.spectraSkipped, 1);
    EXPECT_EQ(m.device, "HandyGamma");
    EXPECT_EQ(m.serial, "A-17");
    EXPECT_EQ(m.remark, "lake sediment");
}

TEST(N42Reader, PointListIsATableThroughThePoints)
{
    // Points (1, 10), (3, 40), (4, 44); no SourceType: the foreground.
    const Measurement m = ReadFixture("n42_2006_points_no_source_type.n42");
    // Channel 2 lies halfway between 10 and 40. Outside the points the nearest segment is
    // extended: 15 keV per channel puts channel 0 at -5, and 4 keV per channel puts channel 5 at
    // 48.
    EXPECT_EQ(m.foreground.calibration.table, (Counts { -5, 10, 25, 40, 44, 48 }));
    EXPECT_EQ(m.foreground.liveTime, 100); // only a real time: live equals it
    EXPECT_EQ(m.foreground.realTime, 100);
    EXPECT_EQ(m.foreground.start, "");
    EXPECT_FALSE(m.background);
}

TEST(N42Reader, WithoutCalibrationTheFileIsRead)
{
    for (const char* name : { "n42_no_calibration.n42", "n42_zero_calibration.n42" }) {
        const Measurement m = ReadFixture(name);
        EXPECT_FALSE(m.foreground.calibration.Present()) << name;
        EXPECT_FALSE(m.foreground.counts.empty()) << name;
    }
    EXPECT_EQ(ReadFixture("n42_no_calibration.n42").foreground.counts, (Counts { 3, 0.5, 2 }));
}

TEST(N42Reader, Utf16FileReadsAlikeAndKeepsItsLines)
{
    const auto utf16 = [](const std::string& utf8) {
        // The two bytes in front are the little-endian byte order mark, which marks the text as
        // UTF-16.
        return std::string("\xFF\xFE", 2) + ConvertText("UTF-16LE", "UTF-8", utf8, "?", 1);
    };
    const ReadResult r = ReadN42(utf16(FormatFixture("n42_2011.n42")));
    ASSERT_TRUE(r.measurement);
    EXPECT_EQ(r.measurement->foreground.counts, ReadFixture("n42_2011.n42").foreground.counts);
    EXPECT_EQ(r.measurement->remark,
        "dried at 105 \xC2\xB0"
        "C");
    const ReadResult bad = ReadN42(utf16(FormatFixture("n42_bad_number.n42")));
    EXPECT_FALSE(bad.measurement);
    // The same line is expected for the file's unconverted form in the table below, so lines are
    // counted alike in both encodings.
    EXPECT_EQ(bad.line, 8);
}

namespace {

// A reason is looked for anywhere in the message, so a row can hold a telling part of it. The line
// must match exactly; 0 stands for a fault tied to no line, such as a file with a background
// alone.
struct Refusal {
    const char* name;
    const char* file;
    const char* reason; // a part of the message
    int line;
};

class N42Refusal : public ::testing::TestWithParam<Refusal> { };

} // namespace

TEST_P(N42Refusal, NamesTheFaultAndItsLine)
{
    const Refusal& c = GetParam();
    const ReadResult r = ReadN42(FormatFixture(c.file));
    ASSERT_FALSE(r.measurement);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << CP932ToUtf8(r.reason);
    EXPECT_EQ(r.line, c.line);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, N42Refusal,
    ::testing::Values(Refusal { "Truncated", "n42_truncated.n42", "XMLとして読めません", 14 },
        Refusal { "BadNumber", "n42_bad_number.n42", "数値ではない", 8 },
        Refusal { "NegativeCount", "n42_negative_count.n42", "負の値", 12 },
        Refusal { "AboveThirdOrder", "n42_calibration_order.n42", "三次を超え", 4 },
        Refusal { "BoundariesDisagreeWithChannels", "n42_boundary_count.n42", "境界の数", 4 },
        Refusal { "ZeroRunWithoutLength", "n42_zero_run.n42", "CountedZeroes", 10 },
        Refusal { "UnknownCompression", "n42_unknown_compression.n42", "圧縮方式", 10 },
        Refusal { "TooManyChannels", "n42_too_many_channels.n42", "チャンネル数", 10 },
        Refusal { "BadDuration", "n42_bad_duration.n42", "時間が読めません", 7 },
        Refusal { "BackgroundMeasuredForNoTime", "n42_zero_live_time.n42", "測定時間が0", 13 },
        Refusal { "BadStart", "n42_bad_start.n42", "開始時刻", 6 },
        Refusal { "UnpairedDeviations", "n42_deviation_pairs.n42", "偏差", 6 },
        Refusal { "MissingCalibration", "n42_missing_reference.n42", "参照された", 8 },
        Refusal { "OnlyABackground", "n42_background_only.n42", "測定スペクトルがありません", 0 }),
    CaseName());

TEST(N42Reader, RecognisedByItsRootElementEvenWhenDamaged)
{
    struct Case {
        const char* file;
        bool edition2006;
        bool edition2011;
    };
    // Both checks run on each file, so a row with two false values shows that neither edition
    // claims a foreign file.
    const Case cases[] = {
        { "n42_2006.n42", true, false },
        { "n42_2011.n42", false, true },
        { "n42_2011_prefixed_deviation.n42", false, true }, // prefix and declaration
        { "n42_truncated.n42", false, true },
        { "n42_zero_calibration.n42", false, true }, // no declaration
        { "radiacode.xml", false, false },
        { "cnf_linear.cnf", false, false },
    };
    for (const Case& c : cases) {
        const std::string bytes = FormatFixture(c.file);
        EXPECT_EQ(IsN42Edition2006(bytes, c.file), c.edition2006) << c.file;
        EXPECT_EQ(IsN42Edition2011(bytes, c.file), c.edition2011) << c.file;
    }
    // The empty name leaves the decision to the content: a comment, a DOCTYPE and an undeclared
    // prefix do not hide the root element, but the bare word without a tag is not enough.
    EXPECT_TRUE(IsN42Edition2011("<!-- note --><!DOCTYPE x>\n<a:RadInstrumentData>", ""));
    EXPECT_FALSE(IsN42Edition2011("RadInstrumentData", ""));
}
