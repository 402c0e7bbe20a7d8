// What every reader's result must hold, whatever bytes it was given: a
// measurement within the model's limits, or a reason. A breach stops the
// fuzzer.
#pragma once

#include "readers/ReadResult.h"

#include <algorithm>
#include <cmath>

inline void RequireOrTrap(bool holds)
{
    if (!holds)
        __builtin_trap();
}

// Counts, times and calibration of one spectrum within the model's limits.
// A partial spectrum may have no counts and no times: the .ats reader reads
// a file without its SPECTR block or its TIME line as the program always
// has, and leaves the refusal to the steps that need them.
inline void CheckSpectrum(const Spectrum& s, bool mayBePartial)
{
    const bool hasCounts = !s.counts.empty();
    RequireOrTrap((hasCounts || mayBePartial) && s.counts.size() <= kMaxChannels);
    RequireOrTrap(
        std::all_of(s.counts.begin(), s.counts.end(), [](double c) { return std::isfinite(c) && c >= 0; }));
    const auto validTime
        = [mayBePartial](double t) { return std::isfinite(t) && (t > 0 || (mayBePartial && t == 0)); };
    RequireOrTrap(validTime(s.liveTime) && validTime(s.realTime));
    RequireOrTrap(s.calibration.coefficients.size() <= 4);
    RequireOrTrap(std::all_of(s.calibration.coefficients.begin(), s.calibration.coefficients.end(),
        [](double a) { return std::isfinite(a); }));
    RequireOrTrap(std::all_of(
        s.calibration.table.begin(), s.calibration.table.end(), [](double e) { return std::isfinite(e); }));
    if (hasCounts) {
        RequireOrTrap(s.calibration.table.empty() || s.calibration.table.size() == s.counts.size());
        RequireOrTrap(s.calibration.Energies(s.counts.size()).size()
            == (s.calibration.Present() ? s.counts.size() : 0));
    }
}

// true when the spectrum has everything an export needs to read back.
inline bool IsComplete(const Spectrum& s) { return !s.counts.empty() && s.liveTime > 0 && s.realTime > 0; }

inline void CheckReadResult(const ReadResult& result, bool mayBePartial = false)
{
    if (!result.measurement) {
        RequireOrTrap(!result.reason.empty() && result.line >= 0);
        return;
    }
    CheckSpectrum(result.measurement->foreground, mayBePartial);
    if (result.measurement->background)
        CheckSpectrum(*result.measurement->background, mayBePartial);
}
