/*
 * Checks how reference measurements of known activity become a response per nuclide.
 * SeparateNuclides decides from the activities alone which nuclides can be told apart,
 * ActivitiesAt carries certified activities to another time, and SolveResponses recovers the count
 * rates per becquerel from mixed spectra. The last test builds spectra from known rates without
 * noise, so the solution can be compared with them channel by channel.
 */
#include "fit/ReferenceResponses.h"

#include "SyntheticDetector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gives each source a relative uncertainty of 3 %.
std::vector<ReferenceActivity> Sources(std::vector<std::pair<FitNuclide, double>> activities)
{
    std::vector<ReferenceActivity> sources;
    for (const auto& [nuclide, becquerel] : activities)
        sources.push_back({ nuclide, becquerel, 0.03 });
    return sources;
}

TEST(SeparateNuclides, MixedSourcesResolveOnlyWhenTheirRatiosDiffer)
{
    using N = FitNuclide;
    struct Case {
        const char* name;
        std::vector<std::vector<ReferenceActivity>> references;
        std::vector<FitNuclide> resolved, inseparable;
    };
    // Each reference is one equation in the nuclides' unknown responses. Activities of 100 and 50
    // beside 2 and 1 are the same equation twice, so they cannot separate the pair, while an added
    // pure 137Cs source can. In the case of 1e6 beside 1 the small activity must not be taken for
    // zero. The results there list 131I before 40K, although the source names 40K first.
    for (const Case& row : std::vector<Case> {
             { "one pure source", { Sources({ { N::Cs137, 100 } }) }, { N::Cs137 }, {} },
             { "one mixed source", { Sources({ { N::Cs134, 100 }, { N::Cs137, 50 } }) }, {},
                 { N::Cs134, N::Cs137 } },
             { "mixed and pure",
                 { Sources({ { N::Cs134, 100 }, { N::Cs137, 50 } }), Sources({ { N::Cs137, 10 } }) },
                 { N::Cs134, N::Cs137 }, {} },
             { "two mixtures of one ratio",
                 { Sources({ { N::Cs134, 100 }, { N::Cs137, 50 } }),
                     Sources({ { N::Cs134, 2 }, { N::Cs137, 1 } }) },
                 {}, { N::Cs134, N::Cs137 } },
             { "a pure source beside an inseparable pair",
                 { Sources({ { N::Cs134, 100 }, { N::Cs137, 50 } }), Sources({ { N::K40, 1e5 } }) },
                 { N::K40 }, { N::Cs134, N::Cs137 } },
             { "small beside large",
                 { Sources({ { N::K40, 1e6 }, { N::I131, 1 } }), Sources({ { N::I131, 2 } }) },
                 { N::I131, N::K40 }, {} },
             { "none", {}, {}, {} },
         }) {
        const Separability result = SeparateNuclides(row.references);
        EXPECT_EQ(row.resolved, result.resolved) << row.name;
        EXPECT_EQ(row.inseparable, result.inseparable) << row.name;
        // Full rank needs at least one resolved nuclide, so having no references at all does not
        // count.
        EXPECT_EQ(!row.resolved.empty() && row.inseparable.empty(), result.FullRank()) << row.name;
    }
}

TEST(ActivitiesAt, DecaysEachNuclideButNotTheChains)
{
    const std::time_t certified = 1000000000;
    const double halfLife134 = FitNuclideHalfLife(FitNuclide::Cs134);
    const std::vector<ReferenceActivity> now
        = ActivitiesAt(Sources({ { FitNuclide::Cs134, 800 }, { FitNuclide::Ra226, 50 } }), certified,
            certified + static_cast<std::time_t>(halfLife134));
    // The cast drops a fraction of a second from the half-life, so 800 becomes 400 only within a
    // small tolerance.
    EXPECT_NEAR(400, now[0].becquerel, 1e-4); // the half-life in whole seconds
    // 226Ra stands for a chain and is passed through unchanged, hence the exact comparison.
    EXPECT_EQ(50, now[1].becquerel);
    EXPECT_EQ(0.03, now[0].relativeUncertainty);
}

// Noise-free references: two mixtures and a pure source give back each
// nuclide's own rates, on the first reference's channels.
TEST(SolveResponses, MixedReferencesGiveBackEachNuclidesRates)
{
    const std::vector<double> energies = synthetic::Energies();
    const synthetic::Rates cs134 = synthetic::NuclideRates(FitNuclide::Cs134);
    const synthetic::Rates cs137 = synthetic::NuclideRates(FitNuclide::Cs137);
    const synthetic::Rates room = synthetic::RoomRates(1, 0);
    // The background runs twice as long as the sample, so the counts must be scaled by time before
    // they are subtracted.
    const double t = 1000, tb = 2000;
    // Builds a reference from room background plus the given becquerels of each nuclide. The
    // background spectrum holds the room alone.
    auto reference = [&](double a134, double a137) {
        ReferenceSpectra spectra;
        const synthetic::Rates rates = synthetic::Add(synthetic::Add(room, cs134, a134), cs137, a137);
        for (std::size_t c = 0; c < rates.size(); ++c) {
            spectra.counts.push_back(rates[c] * t);
            spectra.backgroundCounts.push_back(room[c] * tb);
        }
        spectra.energies = energies;
        spectra.liveTime = t;
        spectra.backgroundTime = tb;
        // A nuclide with no activity is not listed, which makes reference(0, 500) a pure 137Cs
        // source.
        if (a134 > 0)
            spectra.activities.push_back({ FitNuclide::Cs134, a134, 0.05 });
        if (a137 > 0)
            spectra.activities.push_back({ FitNuclide::Cs137, a137, 0.02 });
        return spectra;
    };
    ResponseSet responses;
    // Three references for two unknowns: more equations than needed, but they agree because there
    // is no noise.
    ASSERT_TRUE(SolveResponses({ reference(300, 100), reference(100, 300), reference(0, 500) }, responses));
    ASSERT_EQ((std::vector<FitNuclide> { FitNuclide::Cs134, FitNuclide::Cs137 }), responses.nuclides);
    EXPECT_EQ((std::vector<double> { 0.05, 0.02 }), responses.relativeUncertainty);
    ASSERT_EQ(energies.size() + 1, responses.edges.size());
    for (std::size_t c = 0; c < energies.size(); ++c) {
        // The absolute part of the tolerance covers channels whose rate is near zero, the relative
        // part the strong ones.
        EXPECT_NEAR(cs134[c], responses.rates[0][c], 1e-9 + 1e-9 * cs134[c]) << c;
        EXPECT_NEAR(cs137[c], responses.rates[1][c], 1e-9 + 1e-9 * cs137[c]) << c;
    }

    // One mixture alone cannot tell them apart, nor can a reference without background.
    EXPECT_FALSE(SolveResponses({ reference(300, 100) }, responses));
    // With its background this source would separate the pair, so the refusal comes from the
    // missing counts.
    ReferenceSpectra noBackground = reference(0, 500);
    noBackground.backgroundCounts.clear();
    EXPECT_FALSE(SolveResponses({ reference(300, 100), noBackground }, responses));
}

} // namespace
