/*
 * Checks the curves that DeriveCurves makes from two measurements and the display options. Record
 * builds a measurement from one function per spectrum, with channel k at k keV, so an expected
 * curve can be written as a function of the channel and laid out by Samples. The tables of cases
 * then vary one stage at a time: shift, kind and scale, or smoothing. The last tests feed in
 * infinite, huge and zero values, and confirm that the input counts stay as they were.
 */
#include "spectrum/DerivedSpectra.h"
#include "spectrum/Smoothing.h"

#include "CaseName.h"
#include "TestMeasurement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using ::testing::DoubleEq;
using ::testing::IsEmpty;
using ::testing::Pointwise;

using Channel = double (*)(int k);

// The two spectra differ in every channel and rise steadily, so a swapped spectrum or a shifted
// channel changes the values, and the maximum is known to sit in channel 511.
double Measured(int k) { return 1000 + k; }
double Background(int k) { return 200 + k; }

// An .ats measurement whose energy table puts channel k at k keV, so that
// sample k of every curve is channel k; the table falls back to 0 after n
// channels, which ends the channels used there.
Measurement Record(Channel measured, Channel background, double time, double bgndTime, int n = kTestChannels)
{
    // The loop below writes into this measurement, so it must already hold a background and room
    // for kTestChannels counts in both spectra.
    Measurement m = AtsMeasurement();
    m.foreground.liveTime = time;
    m.background->liveTime = bgndTime;
    for (int k = 0; k < kTestChannels; ++k) {
        m.foreground.calibration.table[k] = k < n ? k : 0;
        m.foreground.counts[k] = measured(k);
        m.background->counts[k] = background(k);
    }
    // Copied only once the loop has filled the table. With equal calibrations the background keeps
    // its counts channel by channel and is not shared out by energy.
    m.background->calibration = m.foreground.calibration;
    return m;
}

// The samples of a curve whose channel k is f(k) over the first n channels.
std::vector<double> Samples(Channel f, int n = kTestChannels)
{
    // A curve has one sample per keV and stays 0 beyond the last channel used.
    std::vector<double> samples(kKeVSamples, 0);
    for (int i = 0; i < n; ++i)
        samples[i] = f(i);
    return samples;
}

// Starting point of the tests. With alwaysBg set, the background curve is delivered even where the
// main curve does not need it.
DisplayOptions ShowBoth()
{
    DisplayOptions options;
    options.show1 = options.show2 = true;
    options.alwaysBg = true;
    return options;
}

TEST(DeriveCurvesTest, OnlyLoadedAndShownSlotsHaveCurves)
{
    const Measurement* const empty = nullptr;
    DisplayOptions options = ShowBoth();
    options.shiftOn1 = options.shiftOn2 = true;
    options.shift1 = options.shift2 = 2;
    // Both slots are switched on and shifted, yet without a measurement they must stay empty and
    // report no shift.
    const DerivedCurves none = DeriveCurves(empty, empty, options);
    for (const DerivedSlot* slot : {&none.slot1, &none.slot2}) {
        EXPECT_THAT(slot->main, IsEmpty());
        EXPECT_THAT(slot->background, IsEmpty());
        EXPECT_FALSE(slot->shiftShown);
    }

    // A hidden slot's times are not used, so zero times change nothing.
    options.show1 = false;
    const Measurement hidden = Record(Measured, Background, 0, 0), shown = Record(Measured, Background, 60, 60);
    const DerivedCurves oneShown = DeriveCurves(&hidden, &shown, options);
    EXPECT_THAT(oneShown.slot1.main, IsEmpty());
    EXPECT_THAT(oneShown.slot1.background, IsEmpty());
    EXPECT_FALSE(oneShown.slot1.shiftShown);
    EXPECT_EQ(size_t(kKeVSamples), oneShown.slot2.main.size());
    EXPECT_EQ(size_t(kKeVSamples), oneShown.slot2.background.size());
    EXPECT_TRUE(oneShown.slot2.shiftShown);

    // The main curve shows the measured spectrum here, so without alwaysBg nothing asks for the
    // background.
    options.alwaysBg = false;
    EXPECT_THAT(DeriveCurves(empty, &shown, options).slot2.background, IsEmpty());
}

TEST(DeriveCurvesTest, EachSlotIsPlacedByItsOwnEnergyTable)
{
    Measurement wide = Record(Measured, Background, 60, 60);
    for (int k = 0; k < kTestChannels; ++k)
        wide.foreground.calibration.table[k] = 7 * k;
    const Measurement narrow = Record(Measured, Background, 60, 60);
    const DerivedCurves curves = DeriveCurves(&narrow, &wide, ShowBoth());
    // The same channel 3 appears at 3 keV in one slot and at 3 * 7 = 21 keV in the other. A table
    // shared between the slots would fail one of the two checks.
    EXPECT_EQ(Measured(3), curves.slot1.main[3]);
    EXPECT_EQ(Measured(3), curves.slot2.main[21]);
}

struct ShiftCase {
    const char* name;
    // Channels in use, the width that the shift is held against.
    int n;
    int shift;
    int (*source)(int i); // the input channel that channel i shows
};

class ChannelShiftTest : public ::testing::TestWithParam<ShiftCase> { };

TEST_P(ChannelShiftTest, MovesTheMeasuredSpectrumOnly)
{
    const ShiftCase& c = GetParam();
    DisplayOptions options = ShowBoth();
    options.shiftOn1 = true;
    options.shift1 = c.shift;
    const Measurement record = Record(Measured, Background, 60, 60, c.n);
    const DerivedSlot slot = DeriveCurves(&record, &record, options).slot1;

    std::vector<double> expected(kKeVSamples, 0);
    for (int i = 0; i < c.n; ++i)
        expected[i] = Measured(c.source(i));
    EXPECT_THAT(slot.main, Pointwise(DoubleEq(), expected));
    // The background stays in place, so a shift moves the measured spectrum against it.
    EXPECT_THAT(slot.background, Pointwise(DoubleEq(), Samples(Background, c.n)));
    // True in every row, even where the shift is too large to move anything.
    EXPECT_TRUE(slot.shiftShown);
}

// Channels with no source inside the width keep their own value: up 3, channels 0 to 2 stay and
// channel 3 shows channel 0. A shift as large as the width or larger moves nothing. INT_MIN is
// listed because its absolute value does not fit an int.
const ShiftCase kShiftCases[] = {
    {"UpThreeAt512", 512, 3, [](int i) { return i < 3 ? i : i - 3; }},
    {"DownTwoAt512", 512, -2, [](int i) { return i < 510 ? i + 2 : i; }},
    // Channels beyond n take no part: channel 99 keeps its own value.
    {"DownTwoAt100", 100, -2, [](int i) { return i < 98 ? i + 2 : i; }},
    {"WholeWidthMovesNothing", 3, 3, [](int i) { return i; }},
    {"BeyondWidthMovesNothing", 3, -4, [](int i) { return i; }},
    {"DamagedShiftMovesNothing", 512, INT_MIN, [](int i) { return i; }},
};

INSTANTIATE_TEST_SUITE_P(Shifts, ChannelShiftTest, ::testing::ValuesIn(kShiftCases), CaseName());

struct ScaleCase {
    const char* name;
    // 0 shows the measured spectrum, 1 the background and any other value their difference.
    int spectrumKind;
    int yUnit;
    // Divides each curve by its own maximum and takes precedence over yUnit.
    bool normalizeScale;
    int time;
    int bgndTime;
    Channel measured;
    Channel background;
    Channel expectedMain;
    Channel expectedBackground;
};

class ScalingTest : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(ScalingTest, FormsAndScalesTheCurves)
{
    const ScaleCase& c = GetParam();
    DisplayOptions options = ShowBoth();
    options.spectrumKind = c.spectrumKind;
    options.yUnit = c.yUnit;
    options.normalizeScale = c.normalizeScale;
    const Measurement record = Record(c.measured, c.background, c.time, c.bgndTime);
    // Slot 2 is checked here and slot 1 in the shift and filter tests, so both paths are covered.
    const DerivedSlot slot = DeriveCurves(&record, &record, options).slot2;

    EXPECT_THAT(slot.main, Pointwise(DoubleEq(), Samples(c.expectedMain)));
    EXPECT_THAT(slot.background, Pointwise(DoubleEq(), Samples(c.expectedBackground)));
}

// The background as scaled to the measuring time, by 3600 / 7200 = 0.5.
double HalfBackground(int k) { return Background(k) / 2.0; }
double Zero(int) { return 0; }

// In channel 0 the measured count is 1000 and the background 200, scaled to 100. The difference is
// 900 counts, or 900 / 3600 = 0.25 per second, and the background rate is 200 / 7200. Normalized,
// the background starts at 200 / 711, where the factor 0.5 has cancelled out.
const ScaleCase kScaleCases[] = {
    {"CountsScaleBackgroundToMeasuringTime", 0, 0, false, 3600, 7200, Measured, Background, Measured,
     HalfBackground},
    {"BackgroundKind", 1, 0, false, 3600, 7200, Measured, Background, HalfBackground, HalfBackground},
    {"DifferenceForAnyOtherKind", 7, 0, false, 3600, 7200, Measured, Background,
     [](int k) { return Measured(k) - HalfBackground(k); }, HalfBackground},
    {"RatesPerOwnMeasuringTime", 2, 1, false, 3600, 7200, Measured, Background,
     [](int k) { return (Measured(k) - HalfBackground(k)) / 3600; }, [](int k) { return Background(k) / 7200; }},
    {"NormalizedBackgroundKindLosesTheTimeRatio", 1, 0, true, 3600, 7200, Measured, Background,
     [](int k) { return Background(k) / Background(511); }, [](int k) { return Background(k) / Background(511); }},
    {"NormalizationWinsOverRates", 0, 1, true, 3600, 7200, Measured, Background,
     [](int k) { return Measured(k) / Measured(511); }, [](int k) { return Background(k) / Background(511); }},
    // Background outweighs the measurement everywhere: divided by the
    // negative maximum the curve turns positive, 1 where it was nearest 0.
    {"AllNegativeDifference", 2, 0, true, 100, 100, [](int) { return 10.0; }, [](int k) { return 100.0 + k; },
     [](int k) { return (90.0 + k) / 90; }, [](int k) { return (100.0 + k) / 611; }},
    // Without a finite value a ratio, a rate or a maximum counts as 0.
    {"NoBackgroundTimeSubtractsNothing", 2, 0, false, 3600, 0, Measured, Background, Measured, Zero},
    {"NoBackgroundTimeNoBackgroundCurve", 1, 0, false, 3600, 0, Measured, Background, Zero, Zero},
    {"NoMeasuringTimeNoRate", 0, 1, false, 0, 7200, Measured, Background, Zero,
     [](int k) { return Background(k) / 7200; }},
    {"ZeroMaximumKeepsTheCurve", 2, 0, true, 100, 100, Zero, [](int k) { return 1.0 * k; },
     [](int k) { return -1.0 * k; }, [](int k) { return k / 511.0; }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScalingTest, ::testing::ValuesIn(kScaleCases), CaseName());

struct FilterCase {
    int filterKind;
    // The filters spread the single count in the proportions 1:3:9:3:1 and 1:2:4:12:4:2:1. Each
    // row still adds up to 442, and kind 5 behaves like kind 2.
    std::vector<double> around100; // channels 97 to 103
};

class FilterKindTest : public ::testing::TestWithParam<FilterCase> { };

TEST_P(FilterKindTest, SmoothsMeasuredAndBackgroundSpectra)
{
    DisplayOptions options = ShowBoth();
    options.filterKind = GetParam().filterKind;
    // The filters take their weights from the options, so the defaults are set here to fix the
    // expected numbers.
    std::copy(std::begin(kDefaultWeights5), std::end(kDefaultWeights5), options.weights5);
    std::copy(std::begin(kDefaultWeights7), std::end(kDefaultWeights7), options.weights7);
    // 442 = 17 × 26 counts in channel 100, both filters divide it evenly.
    const Channel impulse = [](int k) { return k == 100 ? 442.0 : 0.0; };
    // Equal times keep the background's scale at 1, so both curves must come out the same.
    const Measurement record = Record(impulse, impulse, 60, 60);
    const DerivedSlot slot = DeriveCurves(&record, &record, options).slot1;

    std::vector<double> expected(kKeVSamples, 0);
    std::copy(GetParam().around100.begin(), GetParam().around100.end(), expected.begin() + 97);
    EXPECT_THAT(slot.main, Pointwise(DoubleEq(), expected));
    EXPECT_THAT(slot.background, Pointwise(DoubleEq(), expected));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilterKindTest,
    ::testing::Values(FilterCase {0, {0, 0, 0, 442, 0, 0, 0}}, FilterCase {1, {0, 26, 78, 234, 78, 26, 0}},
        FilterCase {2, {17, 34, 68, 204, 68, 34, 17}}, FilterCase {5, {17, 34, 68, 204, 68, 34, 17}}));

TEST(DeriveCurvesTest, NothingWithoutAFiniteValueLeaves)
{
    // A damaged file: a block line such as 9e999 reads as infinity, and
    // huge counts overflow when smoothed or scaled.
    Measurement damaged = Record(Measured, Background, 3600, 7200);
    // strtod returns infinity for a number too large for a double.
    damaged.foreground.counts[100] = std::strtod("9e999", nullptr);
    damaged.background->counts[200] = -damaged.foreground.counts[100];
    // Two neighbours of 1e308 already add up to more than a double holds, about 1.8e308. The
    // alternating background also makes the differences jump between 0 and large values.
    const Measurement huge = Record([](int) { return 1e308; }, [](int k) { return k % 2 ? 1e308 : 0.0; }, 3600, 7200);
    const int times[][2] = {{3600, 7200}, {0, 7200}, {3600, 0}, {0, 0}};

    DisplayOptions options = ShowBoth();
    // Zero times make the ratio and the rates divide by 0. Only the second slot takes these times;
    // the damaged record keeps its own.
    for (const auto& time : times) {
        Measurement second = huge;
        second.foreground.liveTime = time[0];
        second.background->liveTime = time[1];
        for (int kind = 0; kind < 3; ++kind) {
            for (int scale = 0; scale < 3; ++scale) {
                for (int filter = 0; filter < 3; ++filter) {
                    options.spectrumKind = kind;
                    // The scale index stands for counts, rates and normalized curves in turn, so
                    // yUnit and normalizeScale are never set together here.
                    options.yUnit = scale == 1;
                    options.normalizeScale = scale == 2;
                    options.filterKind = filter;
                    const DerivedCurves curves = DeriveCurves(&damaged, &second, options);
                    for (const auto* curve : {&curves.slot1.main, &curves.slot1.background, &curves.slot2.main,
                             &curves.slot2.background}) {
                        ASSERT_EQ(size_t(kKeVSamples), curve->size());
                        for (double sample : *curve)
                            ASSERT_TRUE(std::isfinite(sample)) << kind << scale << filter << time[0] << time[1];
                    }
                }
            }
        }
    }

    // The infinite count is 0, and the rest of the curve still scales to
    // its largest finite count.
    DisplayOptions normalized = ShowBoth();
    normalized.normalizeScale = true;
    const std::vector<double> curve = DeriveCurves(&damaged, &damaged, normalized).slot1.main;
    EXPECT_EQ(0, curve[100]);
    // Channel 511 with 1511 counts sets the scale. Had infinity been taken as the maximum, every
    // finite count would have become 0.
    EXPECT_EQ(1, *std::max_element(curve.begin(), curve.end()));
}

TEST(DeriveCurvesTest, RecordsAreOnlyRead)
{
    const Measurement first = Record(Measured, Background, 3600, 7200);
    const Measurement second = Record([](int k) { return 50.0 + k % 7; }, Background, 600, 7200);
    // Copies made before the call, to compare with afterwards.
    const Measurement firstBefore = first, secondBefore = second;

    DisplayOptions options = ShowBoth();
    // Difference, normalization, smoothing and shift are all switched on, so each step that could
    // write into its input takes part.
    options.spectrumKind = 2;
    options.normalizeScale = true;
    options.filterKind = 2;
    std::copy(std::begin(kDefaultWeights7), std::end(kDefaultWeights7), options.weights7);
    options.shiftOn1 = options.shiftOn2 = true;
    options.shift1 = 3;
    options.shift2 = -3;

    const DerivedCurves curves = DeriveCurves(&first, &second, options);

    // Guards against a call that derives nothing and so leaves the counts alone trivially.
    ASSERT_FALSE(curves.slot1.main.empty());
    EXPECT_EQ(firstBefore.foreground.counts, first.foreground.counts);
    EXPECT_EQ(firstBefore.background->counts, first.background->counts);
    EXPECT_EQ(secondBefore.foreground.counts, second.foreground.counts);
    EXPECT_EQ(secondBefore.background->counts, second.background->counts);
}

} // namespace
