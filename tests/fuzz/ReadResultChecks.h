// What every reader's result must hold, whatever bytes it was given: a
// measurement within the model's limits, or a reason. A breach stops the
// fuzzer.
#pragma once

#include "readers/ReadResult.h"

#include <algorithm>
#include <cmath>

inline void CheckReadResult(const ReadResult& result)
{
    const auto require = [](bool holds) {
        if (!holds)
            __builtin_trap();
    };
    if (!result.measurement) {
        require(!result.reason.empty() && result.line >= 0);
        return;
    }
    const Spectrum& s = result.measurement->foreground;
    require(!s.counts.empty() && s.counts.size() <= 65536);
    require(
        std::all_of(s.counts.begin(), s.counts.end(), [](double c) { return std::isfinite(c) && c >= 0; }));
    require(std::isfinite(s.liveTime) && s.liveTime > 0 && std::isfinite(s.realTime) && s.realTime > 0);
    require(s.calibration.table.empty() || s.calibration.table.size() == s.counts.size());
    require(s.calibration.coefficients.size() <= 4);
    require(
        s.calibration.Energies(s.counts.size()).size() == (s.calibration.Present() ? s.counts.size() : 0));
}
