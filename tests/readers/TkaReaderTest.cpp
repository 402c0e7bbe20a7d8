/*
 * Checks ReadTka on fixture files: a good one must give its live time, real time and counts
 * without a calibration, and damaged ones must be refused with the right reason and line.
 */
#include "readers/TkaReader.h"
#include "FormatFixture.h"
#include "ReaderExpectations.h"
#include "readers/TextReaderMessages.h"

namespace msg = text_reader_message;

TEST(TkaReader, LiveRealThenCounts)
{
    const ReadResult result = ReadTka(FormatFixture("tka_good.tka"));
    ExpectSpectrum(result, { "tka_good.tka", { 0, 5, 3926, 2.5 }, 600, 612, {} });
    // A failed ASSERT inside ExpectSpectrum leaves only that helper, so the measurement is tested
    // again before it is dereferenced here.
    ASSERT_TRUE(result.measurement);
    EXPECT_EQ(result.measurement->format, MeasurementFormat::Tka);
}

class TkaRefuses : public testing::TestWithParam<ExpectedRefusal> { };

TEST_P(TkaRefuses, Fixture) { ExpectRefusal(ReadTka(FormatFixture(GetParam().file)), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, TkaRefuses,
    testing::Values(ExpectedRefusal { "tka_bad_number.tka", msg::kNotANumber, 4 },
        ExpectedRefusal { "tka_negative_count.tka", msg::kNegativeCount, 4 },
        ExpectedRefusal { "tka_empty_line.tka", msg::kEmptyField, 4 },
        ExpectedRefusal { "tka_times_only.tka", msg::kNoData, 2 },
        ExpectedRefusal { "tka_bad_live_time.tka", msg::kBadTime, 1 }),
    [](const auto& row) { return FixtureTestName(row.param.file); });
