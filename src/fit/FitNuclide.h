// The nuclides a reference measurement may hold and the spectrum fit
// resolves. 226Ra and 232Th stand for their decay chains in equilibrium:
// they model the natural lines of the room and the sample and are never
// corrected for decay.
#pragma once

#include <optional>
#include <string_view>

enum class FitNuclide { I131, Cs134, Cs137, K40, Ra226, Th232 };

constexpr int kFitNuclideCount = 6;

inline constexpr FitNuclide kFitNuclides[kFitNuclideCount] = { FitNuclide::I131, FitNuclide::Cs134,
    FitNuclide::Cs137, FitNuclide::K40, FitNuclide::Ra226, FitNuclide::Th232 };

// "131I", "134Cs", "137Cs", "40K", "226Ra", "232Th".
const char* FitNuclideName(FitNuclide nuclide);

// The nuclide of that name, exactly as FitNuclideName writes it.
std::optional<FitNuclide> FitNuclideNamed(std::string_view name);

// Half-life in s; 0 for the chains that are not corrected for decay.
double FitNuclideHalfLife(FitNuclide nuclide);

// exp(ln 2 · elapsed / halfLife): the activity a moment elapsedSeconds
// earlier per activity now; 1 for the chains.
double FitNuclideDecayFactor(FitNuclide nuclide, double elapsedSeconds);
