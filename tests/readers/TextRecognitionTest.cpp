/*
 * Checks that the three recognisers agree on whose file is whose. Recognise puts the same bytes
 * and name to all of them, so a test sees a false claim by one kind as well as a missed one by
 * another. One test walks the fixture folder and takes the expected kind from the file name; the
 * other feeds in short texts that sit at the borders of the rules.
 */
#include "FormatFixture.h"
#include "readers/CsvReader.h"
#include "readers/SpeReader.h"
#include "readers/TkaReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Recognised {
    bool spe, tka, csv;
};

Recognised Recognise(const std::string& bytes, const std::string& name)
{
    return { IsSpe(bytes, name), IsTka(bytes, name), IsCsv(bytes, name) };
}

} // namespace

// Every text fixture, good or damaged, is taken for its own kind and no
// other; the .ats fixture for none of them.
TEST(TextRecognition, EachFixtureByItsOwnRecogniser)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELLUMIR_FIXTURES "/formats")) {
        const std::string name = entry.path().filename().string();
        // The four-character prefix is the expected answer, so a new fixture is covered as soon as
        // it lies in the folder under such a name.
        const std::string kind = name.substr(0, 4);
        if (kind != "spe_" && kind != "tka_" && kind != "csv_")
            continue;
        ++files;
        const Recognised r = Recognise(FormatFixture(name), name);
        EXPECT_EQ(r.spe, kind == "spe_") << name;
        EXPECT_EQ(r.tka, kind == "tka_") << name;
        EXPECT_EQ(r.csv, kind == "csv_") << name;
    }
    // With no matching file the loop would check nothing and the test would pass; this line makes
    // it fail instead.
    EXPECT_GT(files, 0);

    std::ifstream in(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats", std::ios::binary);
    const Recognised ats = Recognise(std::string(std::istreambuf_iterator<char>(in), {}), "a.ats");
    EXPECT_FALSE(ats.spe || ats.tka || ats.csv);
}

TEST(TextRecognition, EdgeCases)
{
    struct Case {
        const char* bytes;
        const char* name;
        bool spe, tka, csv;
    };
    // The same three numbers are taken or refused by name alone: A.TKA passes in capitals, but the
    // ending must come last and have a name before it.
    const Case cases[] = {
        { "", "a.spe", false, false, false },
        { "\r\n  \n$DATA:\n0 0\n1\n", "a.txt", true, false, false }, // blank lines first
        { "\xEF\xBB\xBF$SPEC_ID:\n", "a", true, false, false }, // UTF-8 byte-order mark
        { "$data:\n", "a.spe", false, false, false }, // section names are capitals
        { "DATA:\n$DATA:\n", "a.spe", false, false, false },
        { "600\n612\n1\n", "A.TKA", false, true, false },
        { "600\n612\n1\n", "a.tka.txt", false, false, false },
        { "600\n612\n1\n", ".tka", false, false, false },
        { "channel ; counts\n", "a", false, false, true },
        { "# note\nlive_time_s=1\nENERGY_KEV\tCOUNTS\n", "a", false, false, true },
        { "note\nchannel,counts\n", "a", false, false, false }, // text before the header
        { "channel,energy_keV,counts\n", "a", false, false, false },
        { "channel,counts;x\n", "a", false, false, false },
    };
    for (const Case& c : cases) {
        const Recognised r = Recognise(c.bytes, c.name);
        EXPECT_EQ(r.spe, c.spe) << c.bytes;
        EXPECT_EQ(r.tka, c.tka) << c.bytes;
        EXPECT_EQ(r.csv, c.csv) << c.bytes;
    }
}
