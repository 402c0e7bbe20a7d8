/*
 * Runs adding and removing references against a real folder that is made anew for each test.
 * Adding copies the source file into references/, appends a line to the definition file and writes
 * one calibration log record per nuclide; removing takes away the line and the copy. The tests
 * compare file contents byte for byte, since a refused change must leave the definition file as it
 * was. The source bytes and the measurement are passed separately, so the source need not be a
 * readable spectrum here.
 */
#include "fit/ReferenceRegistry.h"

#include "SyntheticMeasurement.h"
#include "calibration/CalibrationLog.h"
#include "sample/FileDigest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class ReferenceRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vellumir-references-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        // The trailing slash matters: file names are appended directly to this string.
        folder = std::string(pattern) + "/";
        // The blanks and parentheses are there to be replaced: the stored name becomes
        // source_file__1_.ats, one underscore for each such character.
        source = folder + "source file (1).ats";
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before a
        // test copies them.
        std::ofstream(source) << "the measurement's bytes\n";
        std::mt19937 engine(7);
        // The start time given here bounds the certificate dates: 2026-05-01 10:00 is accepted
        // below, 10:01 is refused.
        measurement
            = synthetic::MeasurementOf(synthetic::Measure({ { FitNuclide::Cs137, 2000 } }, 600, 600, engine),
                1000, "2026-05-01T10:00:00");
        cesium = { { FitNuclide::Cs137, 2000, 0.03 } };
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder, source;
    Measurement measurement;
    std::vector<ReferenceActivity> cesium;
};

TEST_F(ReferenceRegistry, StoresACopyAndALineThenRemovesBoth)
{
    const ReferenceChange added = AddReference(folder, source, measurement, cesium, "2026-04-01 12:00");
    ASSERT_TRUE(added.done) << added.error;
    EXPECT_EQ("1000\tsource_file__1_.ats\t2026-04-01 12:00\t137Cs=2000:0.03", added.line);
    EXPECT_EQ(added.line + "\n", Contents(folder + kReferenceDefFileName));
    EXPECT_EQ(Contents(source), Contents(folder + "references/source_file__1_.ats"));

    // The same file again gets a name of its own.
    const ReferenceChange second = AddReference(folder, source, measurement, cesium, "2026-05-01 10:00");
    ASSERT_TRUE(second.done) << second.error;
    // The number goes before the extension, and the first copy keeps its name. The certificate
    // date equals the measurement's start, which is still allowed.
    EXPECT_NE(std::string::npos, second.line.find("\tsource_file__1_-2.ats\t"));

    const ReferenceChange removed = RemoveReference(folder, "source_file__1_.ats");
    ASSERT_TRUE(removed.done) << removed.error;
    // Only the named line goes; the other stays byte for byte.
    EXPECT_EQ(second.line + "\n", Contents(folder + kReferenceDefFileName));
    EXPECT_FALSE(fs::exists(folder + "references/source_file__1_.ats"));
    EXPECT_TRUE(fs::exists(folder + "references/source_file__1_-2.ats"));
    // The name is no longer registered, so removing it again must fail.
    EXPECT_FALSE(RemoveReference(folder, "source_file__1_.ats").done);
}

// Who stored which file's bytes, certified how, stays in the calibration
// log, one row per nuclide; the reference's own line keeps its prescribed
// fields only.
TEST_F(ReferenceRegistry, EveryStoredReferenceIsLogged)
{
    const std::vector<ReferenceActivity> mixed
        = { { FitNuclide::Cs137, 2000, 0.03 }, { FitNuclide::K40, 150, 0.05 } };
    const ReferenceChange added = AddReference(folder, source, measurement, mixed, "2026-04-01 12:00");
    ASSERT_TRUE(added.done) << added.error;
    EXPECT_TRUE(added.logError.empty()) << added.logError;
    std::vector<CalibrationRecord> records;
    std::string error;
    ASSERT_EQ(LogState::Read, ReadCalibrationLog(folder, records, error)) << error;
    ASSERT_EQ(2u, records.size());
    // Records are expected in the order in which the activities were passed.
    const struct {
        const char* nuclide;
        double becquerel, uncertainty;
    } expected[] = { { "137Cs", 2000, 0.03 }, { "40K", 150, 0.05 } };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CalibrationRecord& record = records[i];
        EXPECT_FALSE(record.efficiency.has_value());
        EXPECT_EQ("1000", record.geometry);
        EXPECT_EQ(expected[i].nuclide, record.nuclide);
        // The digest is that of the source's bytes, which ties the record to the content even
        // though the stored name differs from the original.
        EXPECT_EQ(Sha256Hex(Contents(source)), record.referenceSha256);
        EXPECT_EQ("source_file__1_.ats", record.referenceFile);
        EXPECT_EQ(expected[i].becquerel, record.certificateBq);
        EXPECT_EQ(expected[i].uncertainty, record.certificateRelativeUncertainty);
        ASSERT_TRUE(record.certified.has_value());
        // April comes from the certificate; the measurement's own start is in May, so mixing up
        // the two dates would show.
        EXPECT_EQ(4, record.certified->month);
        EXPECT_EQ(LoginName(), record.login);
        // The time of saving differs from run to run, so only its length is checked.
        EXPECT_EQ(19u, record.saved.size());
    }
    EXPECT_EQ("1000\tsource_file__1_.ats\t2026-04-01 12:00\t137Cs=2000:0.03\t40K=150:0.05\n",
        Contents(folder + kReferenceDefFileName));

    // A refusal logs nothing.
    EXPECT_FALSE(AddReference(folder, source, measurement, mixed, "2026-06-01 12:00").done);
    ASSERT_EQ(LogState::Read, ReadCalibrationLog(folder, records, error)) << error;
    EXPECT_EQ(2u, records.size());
}

TEST_F(ReferenceRegistry, RefusalsLeaveTheFileByteEqualAndCopyNothing)
{
    // One good reference comes first, so that there is a line to preserve and exactly one copy to
    // count.
    ASSERT_TRUE(AddReference(folder, source, measurement, cesium, "2026-04-01 12:00").done);
    const std::string before = Contents(folder + kReferenceDefFileName);

    Measurement withoutBackground = measurement;
    withoutBackground.background.reset();
    Measurement undated = measurement;
    undated.foreground.start.clear();
    Measurement tabbed = measurement;
    // A tab inside the geometry would split the field in the tab-separated line.
    tabbed.geometry = "1000\tml";
    struct Case {
        const char* name;
        // Points at the fixture's measurement or at one of the altered copies above, which must
        // outlive the loop.
        const Measurement* measurement;
        std::vector<ReferenceActivity> activities;
        const char* certified;
        const char* reason;
    };
    for (const Case& row : std::vector<Case> {
             { "no background", &withoutBackground, cesium, "2026-04-01 12:00", u8"バックグラウンド" },
             { "certified after DATE", &measurement, cesium, "2026-05-01 10:01", u8"より後" },
             { "no date", &undated, cesium, "2026-04-01 12:00", "DATE" },
             { "bad certificate date", &measurement, cesium, "2026-04-31 12:00", "YYYY-MM-DD HH:MM" },
             { "no activities", &measurement, {}, "2026-04-01 12:00", u8"放射能が指定されていません" },
             { "tab in geometry", &tabbed, cesium, "2026-04-01 12:00", "GEOMETRY" },
         }) {
        const ReferenceChange change
            = AddReference(folder, source, *row.measurement, row.activities, row.certified);
        EXPECT_FALSE(change.done) << row.name;
        EXPECT_NE(std::string::npos, change.error.find(row.reason)) << row.name << ": " << change.error;
        EXPECT_EQ(before, Contents(folder + kReferenceDefFileName)) << row.name;
        // Counts the entries in references/: still 1, so the refused call left no copy behind.
        EXPECT_EQ(1, std::distance(fs::directory_iterator(folder + "references"), fs::directory_iterator()))
            << row.name;
    }

    // A source that cannot be copied is refused as well.
    const ReferenceChange missing
        = AddReference(folder, folder + "gone.ats", measurement, cesium, "2026-04-01 12:00");
    EXPECT_FALSE(missing.done);
    EXPECT_EQ(before, Contents(folder + kReferenceDefFileName));

    // A damaged registry is never overwritten.
    std::ofstream(folder + kReferenceDefFileName, std::ios::app) << "damaged line\n";
    // Taken after the bad line is appended: the good line is still there, yet the file as a whole
    // no longer parses.
    const std::string damaged = Contents(folder + kReferenceDefFileName);
    EXPECT_FALSE(AddReference(folder, source, measurement, cesium, "2026-04-01 12:00").done);
    // This name is on the intact first line, so the refusal comes from the damage and not from an
    // unknown name.
    EXPECT_FALSE(RemoveReference(folder, "source_file__1_.ats").done);
    EXPECT_EQ(damaged, Contents(folder + kReferenceDefFileName));
}

} // namespace
