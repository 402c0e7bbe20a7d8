// Tables of what a reader must make of a fixture: a measurement with these
// values, or a refusal with this reason and line.
#pragma once

#include "readers/ReadResult.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

struct ExpectedSpectrum {
    const char* file;
    std::vector<double> counts;
    double liveTime;
    double realTime;
    std::vector<double> energies; // empty: no calibration
    std::string start = {};
};

struct ExpectedRefusal {
    const char* file;
    const char* reason;
    int line;
};

// Failures name the fixture rather than dump the row's bytes.
inline void PrintTo(const ExpectedSpectrum& row, std::ostream* out) { *out << row.file; }
inline void PrintTo(const ExpectedRefusal& row, std::ostream* out) { *out << row.file; }

inline void ExpectSpectrum(const ReadResult& result, const ExpectedSpectrum& expected)
{
    ASSERT_TRUE(result.measurement) << result.reason << " line " << result.line;
    const Spectrum& spectrum = result.measurement->foreground;
    EXPECT_EQ(spectrum.counts, expected.counts);
    EXPECT_DOUBLE_EQ(spectrum.liveTime, expected.liveTime);
    EXPECT_DOUBLE_EQ(spectrum.realTime, expected.realTime);
    EXPECT_EQ(spectrum.start, expected.start);
    EXPECT_EQ(spectrum.calibration.Present(), !expected.energies.empty());
    const std::vector<double> energies = spectrum.calibration.Energies(spectrum.counts.size());
    ASSERT_EQ(energies.size(), expected.energies.size());
    // A table's energies are taken as written; a polynomial's are sums.
    if (!spectrum.calibration.table.empty())
        EXPECT_EQ(energies, expected.energies);
    else
        for (std::size_t c = 0; c < energies.size(); ++c)
            EXPECT_NEAR(energies[c], expected.energies[c], 1e-9) << "channel " << c;
    EXPECT_FALSE(result.measurement->background);
}

inline void ExpectRefusal(const ReadResult& result, const ExpectedRefusal& expected)
{
    EXPECT_FALSE(result.measurement);
    EXPECT_EQ(result.reason, expected.reason);
    EXPECT_EQ(result.line, expected.line);
}
