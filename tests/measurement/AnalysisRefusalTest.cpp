// An analysis refuses a measurement that lacks its spectrum, calibration or
// live time, or that has a background without its time or the reverse, and
// says what is missing; a block of zeros is no missing block.
#include "measurement/AnalysisRefusal.h"

#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "readers/FormatFixture.h"

#include <gtest/gtest.h>

namespace {

struct RefusalCase {
    const char* file;
    std::vector<MissingPart> missing;
    const char* parts; // as the message names them; nullptr: nothing missing
};

class AnalysisRefusalTest : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(AnalysisRefusalTest, NamesEveryPartThatIsMissing)
{
    const RefusalCase& c = GetParam();
    const std::string path = FormatFixturePath(c.file);
    const LoadResult loaded = LoadMeasurement(path);
    ASSERT_TRUE(loaded.measurement) << CP932ToUtf8(loaded.message); // the viewer may show it
    EXPECT_EQ(c.missing, MissingForAnalysis(*loaded.measurement));
    const std::string refusal = AnalysisRefusal(path, *loaded.measurement);
    if (c.parts == nullptr)
        EXPECT_EQ("", refusal);
    else
        EXPECT_EQ("「" + path + "」には" + c.parts + "がないため、解析できません。", refusal)
            << CP932ToUtf8(refusal);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AnalysisRefusalTest,
    ::testing::Values(RefusalCase { "ats_8ch_utf8bom_lf.ats", {}, nullptr },
        RefusalCase { "ats_zero_counts.ats", {}, nullptr }, // blocks of zeros are there
        RefusalCase { "ats_1024ch_utf16le.ats", {}, nullptr }, // no background, no background time
        RefusalCase { "spe_good.spe", {}, nullptr },
        RefusalCase { "ats_no_spectrum.ats", { MissingPart::Spectrum }, "測定スペクトル（SPECTR）" },
        RefusalCase {
            "ats_no_calibration.ats", { MissingPart::Calibration }, "エネルギー校正（ECALIBRATION）" },
        RefusalCase { "ats_no_time.ats", { MissingPart::LiveTime }, "ライブタイム（TIME）" },
        RefusalCase { "ats_background_no_bgndtime.ats", { MissingPart::BackgroundTime },
            "バックグラウンドスペクトルの測定時間（BGNDTIME）" },
        RefusalCase { "ats_bgndtime_no_background.ats", { MissingPart::BackgroundSpectrum },
            "バックグラウンドの測定時間に対するバックグラウンドスペクトル（BGNDSPECTR）" },
        RefusalCase { "ats_background_only.ats",
            { MissingPart::Spectrum, MissingPart::LiveTime, MissingPart::BackgroundTime },
            "測定スペクトル（SPECTR）、ライブタイム（TIME）、バックグラウンドスペクトルの測定時間（BGNDTIME"
            "）" }),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return FixtureTestName(row.param.file); });

// Other kinds are named without the .ats file's keys.
TEST(AnalysisRefusal, OtherKindsAreNamedWithoutTheAtsKeys)
{
    Measurement spe;
    spe.format = MeasurementFormat::Spe;
    spe.foreground.counts = { 1, 2, 3 };
    spe.foreground.calibration.coefficients = { 0, 1 };
    spe.foreground.liveTime = 0;
    spe.background = Spectrum {};
    spe.background->counts = { 1, 1, 1 };
    spe.background->liveTime = 100;
    EXPECT_EQ("「x.spe」にはライブタイムがないため、解析できません。", AnalysisRefusal("x.spe", spe));
}

} // namespace
