// The order of the verdict's conditions, each case one step from the next.
#include "fit/ScreeningVerdict.h"

#include <gtest/gtest.h>

namespace {

TEST(Screen, FirstConditionThatAppliesDecides)
{
    // A baseline that passes each condition: the sum of 20 is under the level of 50 and the limit
    // of 12 is low enough.
    ScreeningInput clean;
    clean.hasBackground = true;
    clean.fitted = true;
    clean.chiSquarePerDof = 1.1;
    clean.gain = 1.004;
    clean.sum = 20;
    clean.sumLimitExists = true;
    clean.sumDetectionLimit = 12;

    struct Case {
        const char* name;
        ScreeningInput input;
        Verdict verdict;
        std::vector<std::string> notes;
    };
    // Changes a copy of the baseline, so that no case carries over into the next.
    auto with = [&](auto change) {
        ScreeningInput input = clean;
        change(input);
        return input;
    };
    // The limits themselves still pass: a detection limit of 25 and a chi2/dof of 2 keep the good
    // verdict, 25.01 and 2.01 do not.
    for (const Case& row : std::vector<Case> {
             { "clean", clean, Verdict::BelowScreening, {} },
             { "limit at 25", with([](auto& i) { i.sumDetectionLimit = 25; }), Verdict::BelowScreening, {} },
             { "limit over 25", with([](auto& i) { i.sumDetectionLimit = 25.01; }), Verdict::Insufficient,
                 {} },
             { "no limit", with([](auto& i) { i.sumLimitExists = false; }), Verdict::Insufficient, {} },
             { "sum at the level", with([](auto& i) {
                  // A sum equal to the level already confirms. The limit of 40 alone would be
                  // insufficient, so this also shows that the sum is asked first.
                  i.sum = 50;
                  i.sumDetectionLimit = 40;
              }),
                 Verdict::Confirm, {} },
             { "level 80", with([](auto& i) {
                  // 70 would confirm at the level of 50, but not at 80.
                  i.sum = 70;
                  i.screeningLevel = 80;
              }),
                 Verdict::BelowScreening, {} },
             { "poor fit over a high sum", with([](auto& i) {
                  // A sum of 200 would confirm, but an unreliable fit is asked before the sum.
                  i.sum = 200;
                  i.chiSquarePerDof = 2.01;
              }),
                 Verdict::Unreliable, { "poor_fit" } },
             { "chi2/dof of 2", with([](auto& i) { i.chiSquarePerDof = 2; }), Verdict::BelowScreening, {} },
             { "gain low", with([](auto& i) { i.gain = 0.979; }), Verdict::Unreliable, { "gain" } },
             { "every reason", with([](auto& i) {
                  // All reasons are noted, not just the first, and in a fixed order whatever order
                  // they were set in.
                  i.gain = 1.025;
                  i.chiSquarePerDof = 3;
                  i.cesium134Interference = true;
              }),
                 Verdict::Unreliable, { "poor_fit", "gain", "cs134_interference" } },
             { "window method's 134Cs bias", with([](auto& i) {
                  // Without a fit the gain and chi2/dof mean nothing and are ignored, even at 1.5
                  // and, below, at 9. The 134Cs interference still counts.
                  i.fitted = false;
                  i.gain = 1.5;
                  i.cesium134Interference = true;
              }),
                 Verdict::Unreliable, { "cs134_interference" } },
             { "window method", with([](auto& i) {
                  i.fitted = false;
                  i.chiSquarePerDof = 9;
              }),
                 Verdict::BelowScreening, {} },
             { "no background before all", with([](auto& i) {
                  // Ends the questions at once: the chi2/dof of 9 adds no poor_fit note and the
                  // sum of 500 does not confirm.
                  i.hasBackground = false;
                  i.chiSquarePerDof = 9;
                  i.sum = 500;
              }),
                 Verdict::NoBackground, { "no_background" } },
         }) {
        // Verdicts are compared by their codes, so a failure prints readable words.
        const ScreeningResult result = Screen(row.input);
        EXPECT_STREQ(VerdictCode(row.verdict), VerdictCode(result.verdict)) << row.name;
        EXPECT_EQ(row.notes, result.notes) << row.name;
    }
}

} // namespace
