/*
 * Runs ReadCsv over small fixture files in two parameterised suites: one for files that must be
 * read, one for files that must be refused. A row names its file and what to expect of it; the
 * shared helpers of ReaderExpectations.h compare the result with the row. Refusal texts come from
 * the constants of text_reader_message, so rewording a message there needs no change here.
 */
#include "readers/CsvReader.h"
#include "FormatFixture.h"
#include "ReaderExpectations.h"
#include "readers/TextReaderMessages.h"

namespace msg = text_reader_message;

class CsvReads : public testing::TestWithParam<ExpectedSpectrum> { };

TEST_P(CsvReads, Fixture)
{
    const ReadResult result = ReadCsv(FormatFixture(GetParam().file));
    ExpectSpectrum(result, GetParam());
    // Stops the test here on a refused file, before the optional is dereferenced below.
    ASSERT_TRUE(result.measurement);
    EXPECT_EQ(result.measurement->format, MeasurementFormat::Csv);
}

// The last argument names the tests after their files, csv_channel_comma.csv giving
// csv_channel_comma_csv. GoogleTest wants these names unique, so a file can stand only once in a
// suite.
INSTANTIATE_TEST_SUITE_P(Files, CsvReads,
    testing::Values(
        // Comments, a time after "#", a trailing blank line.
        ExpectedSpectrum { "csv_channel_comma.csv", { 1, 3926, 2.5 }, 600, 612.5, {} },
        // An energy column is a per-channel table; other key=value lines are skipped.
        ExpectedSpectrum { "csv_energy_semicolon.csv", { 4, 6, 8 }, 120, 120, { 10, 12.5, 15 } },
        ExpectedSpectrum { "csv_channel_tab.txt", { 7, 9 }, 60, 60, {} }),
    [](const auto& row) { return FixtureTestName(row.param.file); });

class CsvRefuses : public testing::TestWithParam<ExpectedRefusal> { };

TEST_P(CsvRefuses, Fixture) { ExpectRefusal(ReadCsv(FormatFixture(GetParam().file)), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, CsvRefuses,
    testing::Values(ExpectedRefusal { "csv_no_live_time.csv", msg::kNoLiveTime, 0 },
        ExpectedRefusal { "csv_bad_live_time.csv", msg::kBadTime, 1 },
        ExpectedRefusal { "csv_bad_number.csv", msg::kNotANumber, 4 },
        ExpectedRefusal { "csv_empty_field.csv", msg::kEmptyField, 4 },
        ExpectedRefusal { "csv_negative_count.csv", msg::kNegativeCount, 4 },
        ExpectedRefusal { "csv_nan_count.csv", msg::kNotANumber, 3 },
        ExpectedRefusal { "csv_channel_gap.csv", msg::kBadChannelNumber, 4 },
        ExpectedRefusal { "csv_energy_not_rising.csv", msg::kEnergiesNotRising, 4 },
        ExpectedRefusal { "csv_three_fields.csv", msg::kWrongFieldCount, 4 },
        ExpectedRefusal { "csv_blank_line_inside.csv", msg::kEmptyField, 4 }),
    [](const auto& row) { return FixtureTestName(row.param.file); });
