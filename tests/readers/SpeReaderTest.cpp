#include "readers/SpeReader.h"
#include "FormatFixture.h"
#include "ReaderExpectations.h"
#include "readers/TextReaderMessages.h"

namespace msg = text_reader_message;

class SpeReads : public testing::TestWithParam<ExpectedSpectrum> { };

TEST_P(SpeReads, Fixture)
{
    const ReadResult result = ReadSpe(FormatFixture(GetParam().file));
    ExpectSpectrum(result, GetParam());
    ASSERT_TRUE(result.measurement);
    EXPECT_EQ(result.measurement->format, MeasurementFormat::Spe);
}

INSTANTIATE_TEST_SUITE_P(Files, SpeReads,
    testing::Values(
        // CRLF, unused $ROI: with a damaged number, a count with a zero
        // fraction and a fractional count, $MCA_CAL with a unit.
        ExpectedSpectrum { "spe_good.spe", { 0, 5, 3926, 2.5, 17, 40, 9, 1 }, 600, 612,
            { 1.5, 4.501, 7.504, 10.509, 13.516, 16.525, 19.536, 22.549 }, "2019-08-23T14:03:01" },
        // UTF-16 with either byte order, a 12-hour clock.
        ExpectedSpectrum {
            "spe_utf16le.spe", { 4, 0, 12, 7 }, 300, 301, { 0.5, 3, 5.5, 8 }, "2014-01-12T15:12:28" },
        ExpectedSpectrum {
            "spe_utf16be.spe", { 4, 0, 12, 7 }, 300, 301, { 0.5, 3, 5.5, 8 }, "2014-01-12T15:12:28" },
        ExpectedSpectrum { "spe_no_calibration.spe", { 1, 2 }, 600, 612, {}, "2019-08-23T14:03:01.25" },
        ExpectedSpectrum { "spe_zero_calibration.spe", { 1, 2 }, 600, 612, {} },
        // $ENER_TABLE first, then $MCA_CAL, then $ENER_FIT, whatever their order in the file.
        ExpectedSpectrum {
            "spe_table_beats_mca_and_fit.spe", { 1, 2, 3, 4 }, 600, 612, { 0.2, 0.9, 1.7, 2.9 } },
        ExpectedSpectrum { "spe_zero_table_falls_back.spe", { 1, 2 }, 600, 612, { 1, 3 } },
        ExpectedSpectrum { "spe_mca_beats_fit.spe", { 1, 2 }, 600, 612, { 1, 3 } },
        // Four coefficients written, a straight line meant.
        ExpectedSpectrum {
            "spe_trailing_zero_terms.spe", { 4, 0, 9 }, 600, 612, { 1.5, 4.5, 7.5 }, "2019-08-23T14:03:01" },
        ExpectedSpectrum { "spe_unused_sections_damaged.spe", { 1, 2 }, 600, 612, { 1, 3 } },
        // One time: real equals live; coefficients in MeV.
        ExpectedSpectrum { "spe_fit_only_live_time_only.spe", { 1, 2 }, 450, 450, { 500, 503 } },
        // Data from channel 1 or 2: the calibration is in the file's channel numbers.
        ExpectedSpectrum { "spe_polynomial_from_channel_1.spe", { 1, 2, 3 }, 600, 612, { 3.5, 7, 11.5 } },
        ExpectedSpectrum {
            "spe_sparse_table_from_channel_2.spe", { 1, 2, 3, 4 }, 600, 612, { 6, 9, 12, 15 } }),
    [](const auto& row) { return FixtureTestName(row.param.file); });

class SpeRefuses : public testing::TestWithParam<ExpectedRefusal> { };

TEST_P(SpeRefuses, Fixture) { ExpectRefusal(ReadSpe(FormatFixture(GetParam().file)), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, SpeRefuses,
    testing::Values(ExpectedRefusal { "spe_bad_number.spe", msg::kNotANumber, 8 },
        ExpectedRefusal { "spe_empty_field.spe", msg::kEmptyField, 9 },
        ExpectedRefusal { "spe_negative_count.spe", msg::kNegativeCount, 9 },
        ExpectedRefusal { "spe_infinite_count.spe", msg::kNotANumber, 9 },
        // Too few counts: the line that states the channels; too many: the first extra one.
        ExpectedRefusal { "spe_too_few_channels.spe", msg::kChannelCountDisagrees, 6 },
        ExpectedRefusal { "spe_too_many_channels.spe", msg::kChannelCountDisagrees, 11 },
        ExpectedRefusal { "spe_no_data.spe", msg::kNoDataSection, 0 },
        ExpectedRefusal { "spe_no_live_time.spe", msg::kNoLiveTime, 0 },
        ExpectedRefusal { "spe_bad_date.spe", msg::kBadDate, 10 },
        ExpectedRefusal { "spe_mca_count_disagrees.spe", msg::kCalibrationOrder, 10 },
        ExpectedRefusal { "spe_mca_bad_coefficient.spe", msg::kBadCalibration, 11 },
        ExpectedRefusal { "spe_table_channels_not_rising.spe", msg::kBadEnergyTable, 12 }),
    [](const auto& row) { return FixtureTestName(row.param.file); });

TEST(SpeReader, TextsAndInstrument)
{
    const ReadResult good = ReadSpe(FormatFixture("spe_good.spe"));
    ASSERT_TRUE(good.measurement);
    EXPECT_EQ(good.measurement->sample, "Soil sample 7");
    EXPECT_EQ(good.measurement->remark, "Device: Handheld-102\nSerial: HH-0042\nfield survey, north slope");
    EXPECT_EQ(good.measurement->device, "Handheld-102");
    EXPECT_EQ(good.measurement->serial, "HH-0042");

    // UTF-16 text comes out as UTF-8.
    for (const char* file : { "spe_utf16le.spe", "spe_utf16be.spe" }) {
        const ReadResult wide = ReadSpe(FormatFixture(file));
        ASSERT_TRUE(wide.measurement) << file;
        EXPECT_EQ(wide.measurement->sample, "\xE8\xA9\xA6\xE6\x96\x99 12") << file;
        EXPECT_EQ(wide.measurement->device, "CsI(Tl) 10 cm\xC2\xB3") << file;
        EXPECT_EQ(wide.measurement->serial, "") << file;
    }
}

// The most channels a spectrum may have, and one more.
TEST(SpeReader, ChannelLimit)
{
    std::string largest = "$MEAS_TIM:\n10\n$DATA:\n0 65535\n";
    for (int c = 0; c < 65536; ++c)
        largest += "1\n";
    const ReadResult read = ReadSpe(largest);
    ASSERT_TRUE(read.measurement) << read.reason;
    EXPECT_EQ(read.measurement->foreground.counts.size(), 65536u);

    ExpectRefusal(ReadSpe("$MEAS_TIM:\n10\n$DATA:\n0 65536\n"), { "", msg::kTooManyChannels, 4 });
    ExpectRefusal(ReadSpe("$MEAS_TIM:\n10\n$DATA:\n5 4\n"), { "", msg::kBadChannelRange, 4 });
}
