#include "app/ExportN42.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"

#include "readers/N42RoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ExportN42Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vellumir-export-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

} // namespace

// Every kind the loading path reads is exported, reads back alike through
// the same path, and validates when it has a start time and a calibration.
TEST_F(ExportN42Test, EveryKindExportsAndReadsBack)
{
    const char* files[] = { "ats_8ch_shiftjis.ats", "ats_1024ch_utf16le.ats", "spe_good.spe",
        "spe_table_beats_mca_and_fit.spe", "tka_good.tka", "csv_channel_comma.csv", "n42_2011.n42",
        "n42_2006.n42", "radiacode.xml", "cnf_quadratic.cnf" };
    int validated = 0;
    for (const char* file : files) {
        const LoadResult in = LoadMeasurement(FormatFixturePath(file));
        ASSERT_TRUE(in.measurement) << file << ": " << CP932ToUtf8(in.message);
        const std::string out = folder + "/" + file + ".n42";
        ASSERT_EQ(RunExportN42({ out, FormatFixturePath(file) }), 0) << file;
        const LoadResult back = LoadMeasurement(out);
        ASSERT_TRUE(back.measurement) << file << ": " << CP932ToUtf8(back.message);
        ExpectSameAfterExport(*in.measurement, *back.measurement, file);
        if (ExportCanValidate(*in.measurement)) {
            EXPECT_TRUE(ValidatesAgainstN42Schema(out)) << file;
            ++validated;
        }
    }
    EXPECT_GE(validated, 4); // the N42, RadiaCode and CNF files at least
}

TEST_F(ExportN42Test, NothingIsWrittenForADamagedFileOrAMissingFolder)
{
    const std::string out = folder + "/out.n42";
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunExportN42({ out, FormatFixturePath("n42_bad_number.n42") }), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("n42_bad_number.n42"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(out));

    testing::internal::CaptureStderr();
    EXPECT_EQ(RunExportN42({ folder + "/missing/out.n42", FormatFixturePath("n42_2011.n42") }), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(u8"書き込めません"), std::string::npos);
}
