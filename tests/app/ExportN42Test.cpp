#include "app/ExportN42.h"
#include "app/Dump.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"

#include "readers/N42RoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

class ExportN42Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vellumir-export-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
};

// What "Vellumir --dump path" prints.
std::string DumpOf(const std::string& path)
{
    testing::internal::CaptureStdout();
    const int status = RunDump(path);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << path;
    return text;
}

// A file's dump as its N42 export must dump: that format, no skipped
// spectra, and a cubic calibration (four coefficients) as a table.
std::string ExportedDump(const std::string& dump)
{
    std::istringstream lines(dump);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals == std::string::npos ? 0 : equals);
        const std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
        if (key == "format")
            line = "format=n42-2011";
        else if (key == "spectra_skipped")
            line = "spectra_skipped=0";
        else if ((key == "calibration" || key == "background_calibration")
            && std::count(value.begin(), value.end(), ' ') == 3)
            line = key + "=table";
        out += line + '\n';
    }
    return out;
}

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
        // The measurement is dereferenced further down, so a failed load has to end the test here
        // rather than carry on.
        ASSERT_TRUE(in.measurement) << file << ": " << CP932ToUtf8(in.message);
        // The whole source name is kept, so n42_2011.n42 becomes n42_2011.n42.n42 and no two
        // fixtures share an output.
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
    // Without this floor the test would still pass if ExportCanValidate returned false for every
    // file.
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

// The dump of an export is the file's own, but for the format and the
// skipped spectra; a cubic comes back as a table. Polynomials of every kind
// that has them, one written with zero terms above its order.
TEST_F(ExportN42Test, DumpOfTheExportIsTheDumpOfTheFile)
{
    const char* files[] = { "spe_good.spe", "spe_trailing_zero_terms.spe", "n42_2011.n42", "n42_2006.n42",
        "radiacode.xml", "cnf_linear.cnf", "cnf_quadratic.cnf", "ats_8ch_shiftjis.ats",
        "ats_1024ch_utf16le.ats", "csv_energy_semicolon.csv", "tka_good.tka" };
    for (const char* file : files) {
        const std::string out = folder + "/" + file + ".n42";
        ASSERT_EQ(RunExportN42({ out, FormatFixturePath(file) }), 0) << file;
        EXPECT_EQ(DumpOf(out), ExportedDump(DumpOf(FormatFixturePath(file)))) << file;
    }
}
