/*
 * Fixture texts go straight to ReadRadiacodeXml, and the tests check the Measurement it returns
 * or, for damaged files, the reason and line of the refusal. IsRadiacodeXml is tested apart from
 * the reader, as it only decides whether a text is of this format. The damaged files are rows of
 * one table that a single parameterised test runs through.
 */
#include "readers/RadiacodeXmlReader.h"
#include "measurement/TextEncoding.h"

#include "FormatFixture.h"
#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

using Counts = std::vector<double>;

TEST(RadiacodeXmlReader, SpectrumAndBackgroundEachWithItsOwnTimesAndCalibration)
{
    const ReadResult r = ReadRadiacodeXml(FormatFixture("radiacode.xml"));
    ASSERT_TRUE(r.measurement) << CP932ToUtf8(r.reason) << " line " << r.line;
    const Measurement& m = *r.measurement;
    EXPECT_EQ(m.format, MeasurementFormat::RadiacodeXml);
    EXPECT_EQ(m.foreground.counts, (Counts { 0, 12, 7.5, 3926, 1 }));
    // Coefficients start with the constant term. The background below has two where the spectrum
    // has three, so a calibration shared between them would show.
    EXPECT_EQ(m.foreground.calibration.coefficients, (Counts { -7.5, 2.5, 0.0004 }));
    EXPECT_EQ(m.foreground.liveTime, 3600);
    EXPECT_EQ(m.foreground.realTime, 3600);
    // The start is kept as the file writes it, with its seven decimals and its offset.
    EXPECT_EQ(m.foreground.start, "2023-05-06T12:34:56.1234567+03:00"); // the ResultData's
    ASSERT_TRUE(m.background);
    EXPECT_EQ(m.background->counts, (Counts { 100, 90, 80, 70 }));
    EXPECT_EQ(m.background->calibration.coefficients, (Counts { 0, 3 }));
    EXPECT_EQ(m.background->liveTime, 86400);
    EXPECT_EQ(m.background->start, "2023-05-01T08:00:00"); // its own
    EXPECT_EQ(m.device, "RadiaCode-102");
    EXPECT_EQ(m.serial, "RC-102-001234");
    EXPECT_EQ(m.sample, "Mushrooms");
    EXPECT_EQ(m.remark, "from the market");
}

// Without a calibration the spectrum is still accepted: counts and live time are read as usual.
TEST(RadiacodeXmlReader, ZeroCoefficientsMeanNoCalibration)
{
    const ReadResult r = ReadRadiacodeXml(FormatFixture("radiacode_no_calibration.xml"));
    ASSERT_TRUE(r.measurement) << CP932ToUtf8(r.reason);
    EXPECT_FALSE(r.measurement->foreground.calibration.Present());
    EXPECT_EQ(r.measurement->foreground.counts, (Counts { 1, 2, 3 }));
    EXPECT_EQ(r.measurement->foreground.liveTime, 60.5);
    EXPECT_FALSE(r.measurement->background);
}

TEST(RadiacodeXmlReader, RecognisedByItsRootElement)
{
    EXPECT_TRUE(IsRadiacodeXml(FormatFixture("radiacode.xml"), "a.xml"));
    // A truncated file is still recognised, so it reaches the reader, which can then name the
    // damage and its line.
    EXPECT_TRUE(IsRadiacodeXml(FormatFixture("radiacode_truncated.xml"), "a.xml"));
    // The name a.xml alone is not enough: the content decides.
    EXPECT_FALSE(IsRadiacodeXml(FormatFixture("n42_2011.n42"), "a.xml"));
    EXPECT_FALSE(IsRadiacodeXml("<ResultDataFiles/>", "a.xml"));
}

namespace {

struct Refusal {
    const char* name;
    const char* file;
    // Compared with the reader's message byte by byte. That message is CP932, so this must be a
    // plain literal; a u8 one with Japanese text would not match.
    const char* reason; // a part of the message
    int line;
};

class RadiacodeRefusal : public ::testing::TestWithParam<Refusal> { };

} // namespace

TEST_P(RadiacodeRefusal, NamesTheFaultAndItsLine)
{
    const Refusal& c = GetParam();
    const ReadResult r = ReadRadiacodeXml(FormatFixture(c.file));
    ASSERT_FALSE(r.measurement);
    // The reason need only occur in the message, while the line below must match exactly. Rows
    // that share a word, such as the three for counts, are told apart by their fixtures and not by
    // the text.
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << CP932ToUtf8(r.reason);
    EXPECT_EQ(r.line, c.line);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, RadiacodeRefusal,
    ::testing::Values(Refusal { "Truncated", "radiacode_truncated.xml", "XMLとして読めません", 16 },
        Refusal { "OrderDisagreesWithCoefficients", "radiacode_order_mismatch.xml", "PolynomialOrder", 8 },
        Refusal { "ChannelCountDisagreesWithData", "radiacode_channel_count.xml", "NumberOfChannels", 6 },
        Refusal { "BadNumber", "radiacode_bad_number.xml", "カウント", 14 },
        Refusal { "NegativeCount", "radiacode_negative_count.xml", "カウント", 12 },
        Refusal { "EmptyCount", "radiacode_empty_count.xml", "カウント", 12 },
        Refusal { "BadTime", "radiacode_bad_time.xml", "MeasurementTimeが読めません", 11 },
        Refusal { "MeasuredForNoTime", "radiacode_zero_time.xml", "MeasurementTimeが0", 11 }),
    CaseName());
