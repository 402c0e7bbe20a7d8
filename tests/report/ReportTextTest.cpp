// The report's one form of date, and results with their expanded
// uncertainty rounded to two significant digits.
#include "report/ReportText.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportText, DatesHaveOneForm)
{
    EXPECT_EQ(ReportDateText(SamplingDate { 2026, 3, 7, 9, 5 }), "2026年03月07日 09:05");
    EXPECT_EQ(std::string("年"), "\x94\x4E"); // the program's texts are CP932

    const struct {
        std::string iso;
        bool read;
        std::string text;
    } cases[] = {
        { "2026-12-01T08:30:59", true, "2026年12月01日 08:30" },
        { "2026-12-01T08:30:00.250+09:00", true, "2026年12月01日 08:30" },
        { "2026-12-01T08:30", true, "2026年12月01日 08:30" },
        { "2026-12-01 08:30", false, "" },
        { "2026-02-30T08:30:00", false, "" },
        { "2026-12-01T08:30x", false, "" },
        { "", false, "" },
    };
    for (const auto& c : cases) {
        std::string text = "unchanged";
        EXPECT_EQ(ReportDateFromIso(c.iso, text), c.read) << c.iso;
        EXPECT_EQ(text, c.read ? c.text : "unchanged") << c.iso;
    }
}

TEST(ReportText, DetectedValuesKeepTwoDigitsOfTheirExpandedUncertainty)
{
    const struct {
        double value, u;
        std::string text;
    } cases[] = {
        { 94.8123, 3.75, "94.8 ± 7.5 (k = 2)" }, { 93.7, 3.731, "93.7 ± 7.5 (k = 2)" }, // U = 7.462
        { 58.6, 4.98, "59 ± 10 (k = 2)" }, // U = 9.96 rounds up to 10: one decimal fewer
        { 0.04567, 0.0123, "0.046 ± 0.025 (k = 2)" },
        { 12345.6, 283.5, "12350 ± 570 (k = 2)" }, // U = 567: rounded to tens
        { 1.2, 0.5, "1.2 ± 1.0 (k = 2)" }, // U = 1 keeps its second digit
        { -0.03, 0.4, "-0.03 ± 0.80 (k = 2)" }, { -0.001, 0.4, "0.00 ± 0.80 (k = 2)" }, // no "-0.00"
        { 42.123, 0, "42" }, // no uncertainty to round by
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasuredValueText(c.value, c.u), c.text) << c.value << " " << c.u;
    EXPECT_EQ(std::string("±"), "\x81\x7D");
}

TEST(ReportText, NotDetectedStatesTheDetectionLimit)
{
    const struct {
        double limit;
        std::string text;
    } cases[] = {
        { 0.9349, "< 検出限界値 (0.93 Bq/kg)" },
        { 12.51, "< 検出限界値 (13 Bq/kg)" },
        { 1499.9, "< 検出限界値 (1500 Bq/kg)" },
        { 9.97, "< 検出限界値 (10 Bq/kg)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotDetectedText(c.limit), c.text) << c.limit;
}

} // namespace
