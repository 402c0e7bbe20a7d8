/*
 * Checks the tab-separated text form of the reference list in both directions, and the same
 * activity syntax as the command line uses it. A text is parsed into entries, formatted and parsed
 * again, so reading and writing must agree. One defect anywhere makes the whole text fail and
 * leaves no entries, even if other lines are good. The command-line parser must also say why it
 * refused, so its cases match on a piece of the message.
 */
#include "fit/ReferenceDefFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReferenceDef, ReadsLinesAndWritesThemBackTheSame)
{
    // The second line starts with a tab: its geometry field is empty, which is accepted, while an
    // empty file name is not.
    const std::string text = "1000\tcs137_2026.ats\t2026-01-15 09:30\t137Cs=1234.5:0.03\n"
                             "\tmixed.spe\t2025-12-01 00:00\t134Cs=321:0.05\t137Cs=100:0\t226Ra=5e3:0.1\n";
    std::vector<ReferenceEntry> entries;
    ASSERT_EQ(0, ParseReferenceDef(text, entries));
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("1000", entries[0].geometry);
    EXPECT_EQ("cs137_2026.ats", entries[0].fileName);
    EXPECT_EQ("2026-01-15 09:30", entries[0].certified);
    ASSERT_EQ(1u, entries[0].activities.size());
    EXPECT_EQ(FitNuclide::Cs137, entries[0].activities[0].nuclide);
    EXPECT_DOUBLE_EQ(1234.5, entries[0].activities[0].becquerel);
    EXPECT_DOUBLE_EQ(0.03, entries[0].activities[0].relativeUncertainty);
    EXPECT_EQ("", entries[1].geometry);
    ASSERT_EQ(3u, entries[1].activities.size());
    EXPECT_EQ(FitNuclide::Ra226, entries[1].activities[2].nuclide);
    EXPECT_DOUBLE_EQ(5000, entries[1].activities[2].becquerel);

    // The expected text is spelt out because 5e3 is read as 5000 and written as 5000, so the
    // output differs from the input there.
    EXPECT_EQ("1000\tcs137_2026.ats\t2026-01-15 09:30\t137Cs=1234.5:0.03\n"
              "\tmixed.spe\t2025-12-01 00:00\t134Cs=321:0.05\t137Cs=100:0\t226Ra=5000:0.1\n",
        FormatReferenceDef(entries));
    std::vector<ReferenceEntry> again;
    ASSERT_EQ(0, ParseReferenceDef(FormatReferenceDef(entries), again));
    EXPECT_EQ(FormatReferenceDef(entries), FormatReferenceDef(again));
    // CRLF line ends and blank lines are read too.
    ASSERT_EQ(0, ParseReferenceDef("\r\n1000\ta.ats\t2026-01-15 09:30\t40K=10:0.5\r\n\r\n", again));
    // The vector held two entries from the parse before, so a size of 1 also shows that parsing
    // replaces the contents instead of appending.
    EXPECT_EQ(1u, again.size());
}

TEST(ReferenceDef, DamagedTextGivesNoEntries)
{
    // The last text has a good first line and repeats its file name under another geometry: file
    // names must be unique across geometries.
    for (const char* text :
        {
            "1000\ta.ats\t2026-01-15 09:30\n", // no nuclide
            "1000 a.ats 2026-01-15 09:30 137Cs=1:0\n", // spaces, not tabs
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=1:0\t\n", // empty field
            "1000\t\t2026-01-15 09:30\t137Cs=1:0\n", // no file name
            "1000\ta b.ats\t2026-01-15 09:30\t137Cs=1:0\n", // space in the name
            "1000\t../a.ats\t2026-01-15 09:30\t137Cs=1:0\n", // leaves references/
            "1000\ta.ats\t2026-02-30 09:30\t137Cs=1:0\n", // no such day
            "1000\ta.ats\t2026-01-15\t137Cs=1:0\n", // no time
            "1000\ta.ats\t2026-01-15 09:30\t60Co=1:0\n", // unknown nuclide
            "1000\ta.ats\t2026-01-15 09:30\t137cs=1:0\n", // spelt otherwise
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=0:0\n", // no activity
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=-5:0\n", "1000\ta.ats\t2026-01-15 09:30\t137Cs=nan:0\n",
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=1:1\n", // uncertainty outside [0, 1)
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=1:-0.1\n",
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=1\n", // no uncertainty
            "1000\ta.ats\t2026-01-15 09:30\t137Cs= 1:0\n", // blank in a number
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=1:0\t137Cs=2:0\n", // nuclide twice
            "1000\ta.ats\t2026-01-15 09:30\t137Cs=1:0\n500\ta.ats\t2026-01-15 09:30\t40K=1:0\n", // name twice
        }) {
        // Starts with one entry, so that the check for emptiness proves a failed parse clears the
        // vector.
        std::vector<ReferenceEntry> entries(1);
        EXPECT_EQ(-1, ParseReferenceDef(text, entries)) << text;
        EXPECT_TRUE(entries.empty()) << text;
    }
}

TEST(ReferenceDef, CommandLineActivitiesAreRefusedWithTheirReason)
{
    struct Case {
        const char* text;
        const char* reason; // empty: accepted
    };
    for (const Case& row : std::vector<Case> {
             { "137Cs=1234.5:0.03,134Cs=321:0.05", "" },
             { "99Tc=1:0", u8"は扱えません" },
             { "137Cs=0:0.03", u8"0より大きい" },
             { "137Cs=1:1", u8"0以上1未満" },
             { "137Cs=1:0.1,137Cs=2:0.1", u8"二度" },
             { "137Cs", u8"の形ではありません" },
         }) {
        std::vector<ReferenceActivity> activities;
        std::string error;
        const bool read = ParseReferenceActivities(row.text, ',', activities, error);
        // Reading must succeed exactly when the row gives no reason; an empty reason is found in
        // whatever the error holds.
        EXPECT_EQ(row.reason[0] == '\0', read) << row.text;
        EXPECT_NE(std::string::npos, error.find(row.reason)) << row.text << ": " << error;
        // Only the first row is accepted, and it lists two nuclides.
        if (read) {
            EXPECT_EQ(2u, activities.size());
        }
    }
}

} // namespace
