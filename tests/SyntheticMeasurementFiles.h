// Measurement files of the synthetic detector for tests that go through the
// loading path: the lab's references and samples written as N42 documents,
// each with its background spectrum.
#pragma once

#include "SyntheticDetector.h"
#include "SyntheticMeasurement.h"
#include "readers/N42Writer.h"

#include <random>
#include <string>
#include <vector>

namespace synthetic {

// A reference's file name and its activities as "--activity" takes them.
struct ReferenceFile {
    std::string name;
    std::string activities;
};

// A sample in the container geometry: sources counted for liveTime against a
// background run of backgroundTime (none for 0), started at start.
inline Measurement SampleMeasurement(const std::vector<Source>& sources, double liveTime, double backgroundTime,
    std::mt19937& engine, const std::string& geometry = "1000", double weightGrams = 1000,
    const std::string& start = "2026-05-01T10:00:00")
{
    Measurement m = MeasurementOf(Measure(sources, liveTime, backgroundTime, engine), weightGrams, start);
    m.geometry = geometry;
    if (m.background)
        m.background->start = start;
    return m;
}

// Writes the lab's references (131I; 134Cs with some 137Cs; 137Cs; 40K;
// 226Ra, an hour each against an hour's background, measured 2026-04-10
// 10:00) into folder (ending with a separator); what to register them with,
// certified at that moment.
inline std::vector<ReferenceFile> WriteLabReferenceFiles(
    const std::string& folder, std::mt19937& engine, const std::string& geometry = "1000")
{
    const struct {
        const char* name;
        std::vector<Source> sources;
        const char* activities;
    } references[] = {
        { "ref_i131.n42", { { FitNuclide::I131, 2000 } }, "131I=2000:0.03" },
        { "ref_cs134.n42", { { FitNuclide::Cs134, 1500 }, { FitNuclide::Cs137, 400 } },
            "134Cs=1500:0.03,137Cs=400:0.03" },
        { "ref_cs137.n42", { { FitNuclide::Cs137, 2000 } }, "137Cs=2000:0.03" },
        { "ref_k40.n42", { { FitNuclide::K40, 15000 } }, "40K=15000:0.03" },
        { "ref_ra226.n42", { { FitNuclide::Ra226, 1500 } }, "226Ra=1500:0.03" },
    };
    std::vector<ReferenceFile> files;
    for (const auto& reference : references) {
        const Measurement m
            = SampleMeasurement(reference.sources, 3600, 3600, engine, geometry, 1000, "2026-04-10T10:00:00");
        if (WriteN42File(folder + reference.name, m))
            files.push_back({ reference.name, reference.activities });
    }
    return files;
}

inline constexpr char kLabCertified[] = "2026-04-10 10:00";

} // namespace synthetic
