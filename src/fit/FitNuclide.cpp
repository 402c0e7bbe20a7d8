/*
 * Maps each nuclide to its name and half-life in two switches; the name lookup and the decay
 * factor build on these. A new nuclide needs a case in both switches and a place in kFitNuclides,
 * or FitNuclideNamed will not find it.
 */
#include "fit/FitNuclide.h"

#include "spectrum/Activity.h"
#include "spectrum/NuclideData.h"

const char* FitNuclideName(FitNuclide nuclide)
{
    switch (nuclide) {
    case FitNuclide::I131:
        return "131I";
    case FitNuclide::Cs134:
        return "134Cs";
    case FitNuclide::Cs137:
        return "137Cs";
    case FitNuclide::K40:
        return "40K";
    case FitNuclide::Ra226:
        return "226Ra";
    case FitNuclide::Th232:
        return "232Th";
    }
    return "";
}

std::optional<FitNuclide> FitNuclideNamed(std::string_view name)
{
    for (FitNuclide nuclide : kFitNuclides) {
        if (name == FitNuclideName(nuclide))
            return nuclide;
    }
    return std::nullopt;
}

double FitNuclideHalfLife(FitNuclide nuclide)
{
    // The same half-lives as the window method's lines.
    switch (nuclide) {
    case FitNuclide::I131:
        return kNuclideData[0].halfLife;
    case FitNuclide::Cs134:
        return kNuclideData[kCesium134SumLine].halfLife;
    case FitNuclide::Cs137:
        return kNuclideData[kCesium137Line].halfLife;
    case FitNuclide::K40:
        // The literal index, like the 0 for 131I, ties this case to the order of kNuclideData.
        return kNuclideData[4].halfLife;
    case FitNuclide::Ra226:
    case FitNuclide::Th232:
        return 0;
    }
    return 0;
}

double FitNuclideDecayFactor(FitNuclide nuclide, double elapsedSeconds)
{
    const double halfLife = FitNuclideHalfLife(nuclide);
    // Half-life 0 marks a nuclide without correction; the factor 1 leaves its activity unchanged
    // and keeps 0 out of DecayFactor.
    return halfLife > 0 ? DecayFactor(halfLife, elapsedSeconds) : 1;
}
