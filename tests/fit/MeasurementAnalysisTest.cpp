// The one analysis of a measurement that the batch, the dialog and the
// report show: which method a container gets, the settings each method is
// given, and the background and shift it counts with.
#include "fit/MeasurementAnalysis.h"

#include "SyntheticDetector.h"
#include "SyntheticMeasurement.h"
#include "fit/AnalyseTableRows.h"
#include "fit/MeasurementTime.h"
#include "spectrum/WindowDefFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using synthetic::Source;

// The synthetic lab's responses for container "1000"; container "1" has
// one mixed caesium reference, which tells neither caesium apart.
ReferenceLibrary Library()
{
    ReferenceLibrary library;
    library.state = 0;
    GeometryResponses mixed;
    mixed.geometry = "1";
    mixed.separability.nuclides = mixed.separability.inseparable = { FitNuclide::Cs134, FitNuclide::Cs137 };
    library.geometries = { synthetic::LabGeometry("1000"), mixed };
    return library;
}

// Efficiencies of every line for container codes 0 and 1, enough for window
// activities and a window sum.
EfficiencyTable Efficiencies()
{
    EfficiencyTable table {};
    for (int line = 0; line < kNuclideLineCount; ++line)
        table.entries[0][line] = table.entries[1][line] = { true, 0.02, 0.03 };
    return table;
}

class MeasurementAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultWindows(settings.window.windows);
        settings.window.efficiencies = &efficiencies;
        settings.references = &library;
    }

    Measurement Sample(const std::vector<Source>& sources, const std::string& geometry, double backgroundTime = 7200)
    {
        Measurement m = synthetic::MeasurementOf(synthetic::Measure(sources, 3600, backgroundTime, engine), 1000);
        m.geometry = geometry;
        return m;
    }

    std::mt19937 engine { 21 };
    ReferenceLibrary library = Library();
    EfficiencyTable efficiencies = Efficiencies();
    MeasurementAnalysisSettings settings;
};

TEST_F(MeasurementAnalysisTest, TheContainersReferencesChooseTheMethod)
{
    const std::vector<Source> sources = { { FitNuclide::Cs137, 60 }, { FitNuclide::Cs134, 50 } };
    struct Case {
        const char* geometry;
        bool withLibrary;
        AnalysisMethod method;
        bool references; // the container has references
    };
    for (const Case& row : std::vector<Case> {
             { "1000", true, AnalysisMethod::Fit, true },
             { "1", true, AnalysisMethod::Window, true }, // its references cannot separate
             { "0", true, AnalysisMethod::Window, false },
             { "1", false, AnalysisMethod::Window, false },
         }) {
        SCOPED_TRACE(std::string(row.geometry) + (row.withLibrary ? "" : " without references"));
        MeasurementAnalysisSettings used = settings;
        if (!row.withLibrary)
            used.references = nullptr;
        const MeasurementAnalysis analysis = AnalyseMeasurement(Sample(sources, row.geometry), 0, used);
        EXPECT_EQ(row.method, analysis.method);
        EXPECT_EQ(row.references, analysis.references.has_value());
        EXPECT_TRUE(analysis.hasBackground);
        const std::vector<std::vector<std::string>> rows = AnalysisTableRows(analysis);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(AnalysisMethodCode(row.method), rows.front().front()); // the "method" cell
        ASSERT_TRUE(CesiumSumOf(analysis).has_value());
        ASSERT_TRUE(ScreeningOf(analysis));
        if (row.method == AnalysisMethod::Fit) {
            EXPECT_EQ(analysis.fit.sum->value, CesiumSumOf(analysis)->value);
            EXPECT_NEAR(110, CesiumSumOf(analysis)->value, 3 * CesiumSumOf(analysis)->uncertainty);
            EXPECT_EQ(Verdict::Confirm, ScreeningOf(analysis)->verdict);
        } else {
            // 134Cs 796 keV is detected: the window method's 137Cs is biased.
            EXPECT_EQ(Verdict::Unreliable, ScreeningOf(analysis)->verdict);
            EXPECT_EQ(std::vector<std::string> { kNoteCesium134Interference }, SumNotes(analysis));
        }
    }
    EXPECT_EQ(Library().geometries[1].separability.inseparable,
        AnalyseMeasurement(Sample(sources, "1"), 0, settings).references->inseparable);
}

TEST_F(MeasurementAnalysisTest, TheFitIsJudgedAgainstTheScreeningLevelAtTheSamplingDate)
{
    const Measurement m = Sample({ { FitNuclide::Cs137, 35 }, { FitNuclide::Cs134, 30 } }, "1000");
    for (const auto& [level, verdict] : { std::pair(50, Verdict::Confirm), std::pair(80, Verdict::BelowScreening) }) {
        settings.screeningLevel = level;
        const MeasurementAnalysis analysis = AnalyseMeasurement(m, 0, settings);
        EXPECT_EQ(level, analysis.screeningLevel);
        ASSERT_TRUE(ScreeningOf(analysis));
        EXPECT_EQ(verdict, ScreeningOf(analysis)->verdict) << level;
    }

    // Sampled one 134Cs half-life (to the second) before the measurement:
    // twice the 134Cs.
    const MeasurementAnalysis measured = AnalyseMeasurement(m, 0, settings);
    settings.window.decayCorrection = true;
    settings.window.samplingTime = *MeasurementStart(m) - static_cast<std::time_t>(FitNuclideHalfLife(FitNuclide::Cs134));
    const MeasurementAnalysis sampled = AnalyseMeasurement(m, 0, settings);
    ASSERT_EQ(AnalysisMethod::Fit, sampled.method);
    const auto cesium134 = [](const MeasurementAnalysis& a) {
        const auto found = std::find_if(a.fit.nuclides.begin(), a.fit.nuclides.end(),
            [](const FitNuclideResult& n) { return n.nuclide == FitNuclide::Cs134; });
        return found->concentration->value;
    };
    EXPECT_NEAR(2 * cesium134(measured), cesium134(sampled), 1e-7 * cesium134(sampled));
}

// A background block without a time subtracts nothing: no verdict then,
// whichever method.
TEST_F(MeasurementAnalysisTest, ABackgroundWithoutATimeIsNoBackground)
{
    for (const char* geometry : { "1000", "0" }) {
        Measurement m = Sample({ { FitNuclide::Cs137, 10 } }, geometry);
        m.background->liveTime = 0;
        const MeasurementAnalysis analysis = AnalyseMeasurement(m, 0, settings);
        EXPECT_FALSE(analysis.hasBackground) << geometry;
        ASSERT_TRUE(ScreeningOf(analysis)) << geometry;
        EXPECT_EQ(Verdict::NoBackground, ScreeningOf(analysis)->verdict) << geometry;
    }
}

// The fit counts the spectrum as the display shifts it: a spectrum recorded
// two channels too high and shifted back fits as the unshifted one does.
TEST_F(MeasurementAnalysisTest, TheFitCountsTheShiftedSpectrum)
{
    const Measurement m = Sample({ { FitNuclide::Cs137, 60 }, { FitNuclide::K40, 80 } }, "1000");
    Measurement displaced = m;
    std::vector<double>& counts = displaced.foreground.counts;
    std::rotate(counts.rbegin(), counts.rbegin() + 2, counts.rend());

    const SpectrumFit straight = AnalyseMeasurement(m, 0, settings).fit.fit;
    const SpectrumFit shiftedBack = AnalyseMeasurement(displaced, -2, settings).fit.fit;
    const SpectrumFit unshifted = AnalyseMeasurement(displaced, 0, settings).fit.fit;
    ASSERT_TRUE(straight.valid && shiftedBack.valid && unshifted.valid);
    EXPECT_DOUBLE_EQ(straight.gain, shiftedBack.gain);
    EXPECT_EQ(straight.activity, shiftedBack.activity);
    EXPECT_NE(straight.gain, unshifted.gain);
}

} // namespace
