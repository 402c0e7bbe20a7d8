// The CNF fixtures are made by tests/fixtures/formats/make_cnf.py: only the
// fields xylib reads are filled in. The reader is checked against xylib's
// own view of the same bytes.
#include "readers/CnfReader.h"
#include "measurement/TextEncoding.h"

#include "FormatFixture.h"

#include <gtest/gtest.h>
#include <xylib/xylib.h>

#include <memory>

namespace {

std::unique_ptr<xylib::DataSet> XylibView(const std::string& bytes)
{
    return std::unique_ptr<xylib::DataSet>(xylib::load_string(bytes, "canberra_cnf"));
}

} // namespace

TEST(CnfReader, KeepsXylibsChannelNumbering)
{
    for (const char* file : { "cnf_linear.cnf", "cnf_quadratic.cnf" }) {
        const std::string bytes = FormatFixture(file);
        const ReadResult r = ReadCnf(bytes);
        ASSERT_TRUE(r.measurement) << file << ": " << CP932ToUtf8(r.reason);
        const Spectrum& s = r.measurement->foreground;
        const auto view = XylibView(bytes);
        const xylib::Block& block = *view->get_block(0);
        ASSERT_EQ(s.counts.size(), static_cast<std::size_t>(block.get_point_count())) << file;
        ASSERT_EQ(s.counts.size(), 256u) << file;
        // Our channel c is xylib's point c, at the energy xylib gives it
        // (the file's polynomial at channel c + 1).
        const std::vector<double> energies = s.calibration.Energies(s.counts.size());
        for (std::size_t c = 0; c < s.counts.size(); ++c) {
            EXPECT_EQ(s.counts[c], block.get_column(2).get_value(static_cast<int>(c))) << file << " " << c;
            EXPECT_NEAR(energies[c], block.get_column(1).get_value(static_cast<int>(c)), 1e-9)
                << file << " " << c;
        }
    }
}

TEST(CnfReader, TimesSampleAndShiftedPolynomial)
{
    const ReadResult r = ReadCnf(FormatFixture("cnf_linear.cnf"));
    ASSERT_TRUE(r.measurement) << CP932ToUtf8(r.reason);
    const Measurement& m = *r.measurement;
    EXPECT_EQ(m.format, MeasurementFormat::Cnf);
    // The file says E(n) = -1.5 + 3 n from n = 1: channel 0 is at 1.5 keV.
    EXPECT_EQ(m.foreground.calibration.coefficients, (std::vector<double> { 1.5, 3 }));
    EXPECT_EQ(m.foreground.counts[100], 1234);
    EXPECT_EQ(m.foreground.liveTime, 600);
    EXPECT_EQ(m.foreground.realTime, 620);
    EXPECT_EQ(m.foreground.start, "2014-01-12T15:12:28");
    EXPECT_EQ(m.sample, "Soil A");
    EXPECT_EQ(m.remark, "dried, 100 ml");
    EXPECT_FALSE(m.background);

    const ReadResult quadratic = ReadCnf(FormatFixture("cnf_quadratic.cnf"));
    ASSERT_TRUE(quadratic.measurement);
    const double a2 = 0.0009765625;
    EXPECT_EQ(quadratic.measurement->foreground.calibration.coefficients,
        (std::vector<double> { 2 + 2.5 + a2, 2.5 + 2 * a2, a2 }));
}

TEST(CnfReader, NoCalibrationAndDamage)
{
    const ReadResult none = ReadCnf(FormatFixture("cnf_no_calibration.cnf"));
    ASSERT_TRUE(none.measurement) << CP932ToUtf8(none.reason);
    EXPECT_FALSE(none.measurement->foreground.calibration.Present());
    EXPECT_EQ(none.measurement->foreground.counts.size(), 256u);

    const ReadResult noTime = ReadCnf(FormatFixture("cnf_zero_live_time.cnf"));
    EXPECT_FALSE(noTime.measurement);
    EXPECT_NE(noTime.reason.find("測定時間"), std::string::npos) << CP932ToUtf8(noTime.reason);

    const ReadResult cut = ReadCnf(FormatFixture("cnf_truncated.cnf"));
    EXPECT_FALSE(cut.measurement);
    EXPECT_NE(cut.reason.find("CNFとして読めません"), std::string::npos) << CP932ToUtf8(cut.reason);
    EXPECT_NE(cut.reason.find("Channel data not found"), std::string::npos) << cut.reason;
}

// Block offsets past the end made xylib read outside its buffer (crashes
// found by fuzzing); they are refused before xylib sees the file.
TEST(CnfReader, BlockOffsetPastTheEndIsRefusedBeforeXylibReadsIt)
{
    for (const char* file : { "cnf_block_outside.cnf", "cnf_channels_outside.cnf" }) {
        const ReadResult r = ReadCnf(FormatFixture(file));
        EXPECT_FALSE(r.measurement) << file;
        EXPECT_NE(r.reason.find("ファイルの外"), std::string::npos) << file << ": " << CP932ToUtf8(r.reason);
    }
}

TEST(CnfReader, RecognisedByXylibsCheck)
{
    EXPECT_TRUE(IsCnf(FormatFixture("cnf_linear.cnf"), "x.cnf"));
    EXPECT_TRUE(IsCnf(FormatFixture("cnf_truncated.cnf"), "x.cnf")); // its header is whole
    EXPECT_FALSE(IsCnf(FormatFixture("n42_2011.n42"), "x.cnf"));
    EXPECT_FALSE(IsCnf(std::string(300, '\0'), "x.cnf"));
    EXPECT_FALSE(IsCnf("", "x.cnf"));
}
