// How often the peak count calls a line detected: on blanks that hold the
// room's background and a food sample's own potassium but no caesium or
// iodine, and on a sample with a 137Cs peak at the reported detection limit.
// Spectra are Poisson draws from a fixed seed, so every run sees the same.
#include "spectrum/NuclideData.h"
#include "spectrum/PeakCount.h"

#include "TestMeasurement.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double kKeVPerChannel = 7;
constexpr int kSampleTime = 3600, kBackgroundTime = 7200, kDraws = 300;

using Rates = std::array<double, kTestChannels>; // expected counts per second in each channel

double Fwhm(double energy) { return 0.075 * 662 * std::sqrt(energy / 662); } // a NaI(Tl) detector

double NormalCdf(double x) { return 0.5 * (1 + std::erf(x / std::sqrt(2.0))); }

// A line of rate cps in the peak, with a flat Compton shelf below its edge.
void AddLine(Rates& rates, double energy, double rate)
{
    const double sigma = Fwhm(energy) / 2.355;
    const double gamma = energy / 511;
    const double edge = energy * 2 * gamma / (1 + 2 * gamma);
    for (int k = 0; k < kTestChannels; ++k) {
        const double centre = k * kKeVPerChannel;
        const double low = centre - kKeVPerChannel / 2, high = centre + kKeVPerChannel / 2;
        rates[k] += 1.4 * rate / edge / (1 + std::exp((centre - edge) / 15)) * kKeVPerChannel;
        rates[k] += rate * (NormalCdf((high - energy) / sigma) - NormalCdf((low - energy) / sigma));
    }
}

// The room: a falling continuum and the lines of potassium, radium and thorium.
Rates RoomBackground()
{
    Rates rates {};
    for (int k = 0; k < kTestChannels; ++k) {
        const double energy = k * kKeVPerChannel;
        rates[k] = (0.060 * std::exp(-energy / 180) + 0.004 * std::exp(-energy / 900)) * kKeVPerChannel;
    }
    const std::pair<double, double> lines[] = { { 239, 0.30 }, { 352, 0.35 }, { 583, 0.20 }, { 609, 0.45 },
        { 911, 0.15 }, { 1120, 0.10 }, { 1460, 0.55 }, { 1764, 0.12 }, { 2614, 0.10 } };
    for (const auto& [energy, rate] : lines)
        AddLine(rates, energy, rate);
    return rates;
}

// A blank food sample: the room plus the sample's own 40K.
Rates Blank()
{
    Rates rates = RoomBackground();
    AddLine(rates, 1460, 0.40);
    return rates;
}

PeakCount CountLine(const Measurement& info, int line)
{
    const EnergyWindow window = DefaultWindow(kNuclideLines[line].energy);
    return CountPeak(info, 0, window.low, window.high);
}

// The measurement's expected counts, without noise.
Measurement Expected(const Rates& sample, const Rates& background)
{
    Measurement info = AtsMeasurement();
    info.foreground.liveTime = kSampleTime;
    info.background->liveTime = kBackgroundTime;
    for (int k = 0; k < kTestChannels; ++k) {
        info.foreground.calibration.table[k] = k * kKeVPerChannel;
        info.foreground.counts[k] = sample[k] * kSampleTime;
        info.background->counts[k] = background[k] * kBackgroundTime;
    }
    return info;
}

// One measurement drawn around the expected counts.
Measurement Draw(const Measurement& expected, std::mt19937& random)
{
    Measurement info = expected;
    for (int k = 0; k < kTestChannels; ++k) {
        info.foreground.counts[k] = std::poisson_distribution<int>(expected.foreground.counts[k])(random);
        info.background->counts[k] = std::poisson_distribution<int>(expected.background->counts[k])(random);
    }
    return info;
}

TEST(DetectionStatistics, BlanksRarelyShowCaesiumOrIodine)
{
    std::mt19937 random(20121003);
    const Measurement expected = Expected(Blank(), RoomBackground());
    const int lines[] = { 0, 1, 2, 3 }; // 131I, 134Cs 605, 137Cs, 134Cs 796
    int detections[kNuclideLineCount] = {};
    for (int draw = 0; draw < kDraws; ++draw) {
        const Measurement info = Draw(expected, random);
        for (int line : lines)
            detections[line] += CountLine(info, line).detected ? 1 : 0;
    }
    for (int line : lines) {
        std::printf(
            "false detections at %d keV: %d of %d\n", kNuclideLines[line].energy, detections[line], kDraws);
        EXPECT_LE(detections[line], kDraws / 10) << kNuclideLines[line].energy;
    }
}

// A true peak of the detection limit y# is found with the probability the
// limit stands for, 95 %; at least 90 % of the draws leaves room for chance
// while a limit set too low (found about half the time) still fails.
TEST(DetectionStatistics, CesiumPeakAtTheDetectionLimitIsFound)
{
    const Rates blank = Blank(), room = RoomBackground();
    const int line = kCesium137Line;
    // The net count per peak count in the window, from the expected spectra.
    const PeakCount expectedBlank = CountLine(Expected(blank, room), line);
    Rates unit = blank;
    AddLine(unit, kNuclideData[line].energy, 1.0 / kSampleTime);
    const double netPerPeakCount = CountLine(Expected(unit, room), line).net - expectedBlank.net;
    ASSERT_GT(netPerPeakCount, 0.5);
    const double peakCounts = expectedBlank.detectionLimit / netPerPeakCount;

    Rates sample = blank;
    AddLine(sample, kNuclideData[line].energy, peakCounts / kSampleTime);
    ASSERT_NEAR(expectedBlank.detectionLimit, CountLine(Expected(sample, room), line).net - expectedBlank.net,
        1e-6 * peakCounts);

    std::mt19937 random(20121004);
    const Measurement expected = Expected(sample, room);
    int detected = 0;
    for (int draw = 0; draw < kDraws; ++draw)
        detected += CountLine(Draw(expected, random), line).detected ? 1 : 0;
    std::printf("137Cs peak of %.0f counts (expected net %.1f = y#): detected in %d of %d\n", peakCounts,
        expectedBlank.detectionLimit, detected, kDraws);
    EXPECT_GE(detected, kDraws * 90 / 100);
}

} // namespace
