/*
 * Measurements read from fixtures go through N42Document to text, and the text goes back through
 * ReadN42 or on to xmllint, so the writer is held against both the reader and the schema.
 * Calibrations have a test of their own, since the form written depends on their values. Tests
 * that put exports on disk share the TemporaryFolder fixture, which gives each test a fresh
 * folder.
 */
#include "readers/N42Writer.h"
#include "measurement/TextEncoding.h"
#include "readers/CnfReader.h"
#include "readers/N42Reader.h"
#include "readers/RadiacodeXmlReader.h"
#include "readers/XmlInput.h"

#include "N42RoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct Source {
    const char* file;
    ReadResult (*read)(std::string_view);
};

// Other tests use the first row as kSources[0], and NamesAndTextsAreEscaped needs its export to
// validate, so that row must have a start time and a calibration.
const Source kSources[] = {
    { "n42_2011.n42", ReadN42 },
    { "n42_2011_prefixed_deviation.n42", ReadN42 },
    { "n42_2006.n42", ReadN42 },
    { "n42_2006_points_no_source_type.n42", ReadN42 },
    { "n42_no_calibration.n42", ReadN42 },
    { "radiacode.xml", ReadRadiacodeXml },
    { "cnf_linear.cnf", ReadCnf },
    { "cnf_quadratic.cnf", ReadCnf },
};

// A failed read is recorded but does not stop the test: the caller then gets an empty Measurement.
// Reasons are CP932 and are turned into UTF-8 for the log.
Measurement Read(const Source& source)
{
    const ReadResult r = source.read(FormatFixture(source.file));
    EXPECT_TRUE(r.measurement) << source.file << ": " << CP932ToUtf8(r.reason);
    return r.measurement.value_or(Measurement {});
}

class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vellumir-n42-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
    }
    // Also takes along the .log files that the schema check leaves beside the documents.
    void TearDown() override { std::filesystem::remove_all(folder); }

    bool ValidatesAgainstSchema(const std::string& document, const std::string& name)
    {
        const std::string path = folder + "/" + name + ".n42";
        // The unnamed stream is closed at the end of this statement, so xmllint finds the file
        // complete. The path is put in single quotes in a shell command, so the name must not hold
        // a single quote.
        std::ofstream(path, std::ios::binary) << document;
        return ValidatesAgainstN42Schema(path);
    }

    std::string folder;
};

} // namespace

TEST(N42Writer, ReadingTheExportBackGivesTheSameMeasurement)
{
    for (const Source& source : kSources) {
        const Measurement out = Read(source);
        const ReadResult r = ReadN42(N42Document(out));
        ASSERT_TRUE(r.measurement) << source.file << ": " << CP932ToUtf8(r.reason) << " line " << r.line;
        ExpectSameAfterExport(out, *r.measurement, source.file);
    }
}

TEST(N42Writer, CalibrationsAsCoefficientsOrChannelEdges)
{
    Measurement m;
    m.foreground.counts = { 1, 2, 3 };
    m.foreground.liveTime = m.foreground.realTime = 10;
    struct Case {
        EnergyCalibration calibration;
        const char* element;
        const char* values;
    };
    // The cubic c + c^3 gives 0, 2, 10 and, as the upper edge of channel 2, 30. The table 5, 6, 8
    // ends with 8 + (8 - 6) = 10; the same step from 1e308 would exceed the largest double. The
    // cubic -2 + c + 0.5c^3 starts at -2, so it is written as deviations.
    const Case cases[] = {
        { { { 1, 2 }, {} }, "CoefficientValues", "1 2 0" },
        { { {}, {} }, "CoefficientValues", "0 0 0" },
        // A zero cubic term does not make a cubic.
        { { { 1, 2, 0.5, 0 }, {} }, "CoefficientValues", "1 2 0.5" },
        // Cubic: E(0..3), the last a channel above the last channel.
        { { { 0, 1, 0, 1 }, {} }, "EnergyBoundaryValues", "0 2 10 30" },
        // Table: the last edge one step above the last channel.
        { { {}, { 5, 6, 8 } }, "EnergyBoundaryValues", "5 6 8 10" },
        // Below 0 keV: each energy its own deviation from a vanishing polynomial.
        { { {}, { -1.5, 1.43, 4.36 } }, "EnergyDeviationValues", "-1.5 1.43 4.36" },
        { { { -2, 1, 0, 0.5 }, {} }, "EnergyDeviationValues", "-2 -0.5 4" },
        // The edge above the last channel would be infinite (found by fuzzing).
        { { {}, { 5, 6, 1e308 } }, "EnergyDeviationValues", "5 6 1e+308" },
    };
    for (const Case& c : cases) {
        m.foreground.calibration = c.calibration;
        XmlInput xml;
        std::string reason;
        int line = 0;
        ASSERT_TRUE(xml.Load(N42Document(m), reason, line)) << reason;
        const pugi::xml_node calibration = Child(xml.Root(), "EnergyCalibration");
        EXPECT_EQ(Text(Child(calibration, c.element)), c.values) << c.values;
        // Whatever the form, the energies come back as they were.
        const ReadResult back = ReadN42(N42Document(m));
        ASSERT_TRUE(back.measurement) << c.values;
        // Energies are compared, not coefficients, because a cubic comes back as a table.
        EXPECT_EQ(back.measurement->foreground.calibration.Energies(3), c.calibration.Energies(3))
            << c.values;
    }
}

TEST_F(TemporaryFolder, ExportsWithStartAndCalibrationValidate)
{
    for (const Source& source : kSources) {
        const Measurement m = Read(source);
        if (ExportCanValidate(m)) {
            EXPECT_TRUE(ValidatesAgainstSchema(N42Document(m), source.file)) << source.file;
        }
    }
    // The validator does refuse: without a start time the export is no
    // valid N42.42-2011 document.
    Measurement m = Read(kSources[0]);
    // Only the start time is taken away, so the refusal can be put down to it.
    m.foreground.start.clear();
    EXPECT_FALSE(ValidatesAgainstSchema(N42Document(m), "without-start"));
}

TEST_F(TemporaryFolder, NamesAndTextsAreEscaped)
{
    Measurement m = Read(kSources[0]);
    m.sample = "A <&> \"B\" \xE5\x9C\x9F"; // markup characters and a kanji
    // The literal is split because a hex escape takes every hex digit after it: the b of "break"
    // would become part of the escape.
    m.remark = std::string("line\x01"
                           "break");
    const std::string document = N42Document(m);
    EXPECT_TRUE(ValidatesAgainstSchema(document, "escaped"));
    const ReadResult back = ReadN42(document);
    ASSERT_TRUE(back.measurement);
    EXPECT_EQ(back.measurement->sample, m.sample);
    EXPECT_EQ(back.measurement->remark, "line break"); // no control characters in XML 1.0
}

TEST_F(TemporaryFolder, WriteN42FileReplacesTheFileWhole)
{
    const Measurement m = Read(kSources[0]);
    const std::string path = folder + "/out.n42";
    std::ofstream(path) << "an older, longer file that must not survive in part";
    ASSERT_TRUE(WriteN42File(path, m));
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, N42Document(m));
    // A missing folder makes the write fail; it is not created on the way.
    EXPECT_FALSE(WriteN42File(folder + "/missing/out.n42", m));
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
}
