/*
 * Takes one measurement through the fit to activities, concentrations, the caesium sum and the
 * screening. AnalyseByFit works in stages and returns early when one lacks its input, leaving the
 * later optional results empty and a note with the cause. Notes are gathered in one list without
 * duplicates, from which FitNuclideNotes later picks those that explain an empty concentration.
 */
#include "fit/FitAnalysis.h"

#include "fit/MeasurementTime.h"
#include "spectrum/MeasurementDate.h"

#include <algorithm>
#include <cmath>

namespace {

// The position doubles as the index into the fit's estimates; empty when the fit did not include
// the nuclide.
std::optional<std::size_t> IndexOf(const SpectrumFit& fit, FitNuclide nuclide)
{
    const auto found = std::find(fit.nuclides.begin(), fit.nuclides.end(), nuclide);
    if (found == fit.nuclides.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - fit.nuclides.begin());
}

void AddNote(std::vector<std::string>& notes, const std::string& note)
{
    if (std::find(notes.begin(), notes.end(), note) == notes.end())
        notes.push_back(note);
}

} // namespace

SampleSpectra SampleSpectraOf(const Measurement& measurement)
{
    SampleSpectra sample;
    const Spectrum& foreground = measurement.foreground;
    sample.counts = foreground.counts;
    sample.energies = foreground.calibration.Energies(foreground.counts.size());
    sample.liveTime = foreground.liveTime;
    // A background of another length cannot be matched channel by channel, and one without a time
    // cannot be scaled, so either is left out and the sample goes on without one.
    if (measurement.background && measurement.background->liveTime > 0
        && measurement.background->counts.size() == foreground.counts.size()) {
        sample.backgroundCounts = measurement.background->counts;
        sample.backgroundTime = measurement.background->liveTime;
    }
    return sample;
}

FitAnalysis AnalyseByFit(
    const Measurement& measurement, const ResponseSet& responses, const FitSettings& settings)
{
    FitAnalysis analysis;
    analysis.fit = FitSpectrum(SampleSpectraOf(measurement), responses);
    const SpectrumFit& fit = analysis.fit;
    if (!fit.valid) {
        AddNote(analysis.notes, kNotePoorFit);
        return analysis;
    }

    const double massKg = measurement.weightGrams / 1000;
    // Zero elapsed time makes the decay factor 1, which leaves activities at the time of
    // measurement. Only a requested sampling time makes the measurement's date necessary, and an
    // unreadable date then empties this.
    std::optional<double> elapsed = 0.0; // from sampling to measurement
    if (settings.samplingTime) {
        const std::optional<std::time_t> start = MeasurementStart(measurement);
        elapsed
            = start ? std::optional<double>(ElapsedSeconds(*settings.samplingTime, *start)) : std::nullopt;
    }
    // Written as a negation so that a NaN weight is caught along with zero and negative ones.
    if (!(massKg > 0))
        AddNote(analysis.notes, kNoteNoWeight);
    if (!elapsed)
        AddNote(analysis.notes, kNoteNoDate);

    for (std::size_t j = 0; j < fit.nuclides.size(); ++j) {
        FitNuclideResult result { fit.nuclides[j], EstimateActivity(fit, j), std::nullopt };
        // Bq become Bq/kg at the chosen moment: 100 Bq in 500 g with decay factor 1 gives 100 * 1
        // / 0.5 = 200 Bq/kg.
        if (massKg > 0 && elapsed)
            result.concentration
                = Scaled(result.becquerel, FitNuclideDecayFactor(fit.nuclides[j], *elapsed) / massKg);
        analysis.nuclides.push_back(result);
    }

    const std::optional<std::size_t> i134 = IndexOf(fit, FitNuclide::Cs134),
                                     i137 = IndexOf(fit, FitNuclide::Cs137);
    if (!i134 || !i137)
        AddNote(analysis.notes, kNoteNoReference);
    // Past this point both indices and the elapsed time hold values, which the dereferences below
    // rely on.
    if (!i134 || !i137 || !(massKg > 0) || !elapsed)
        return analysis;
    analysis.sum = EstimateCesiumSum(fit, *i134, *i137, FitNuclideDecayFactor(FitNuclide::Cs134, *elapsed),
        FitNuclideDecayFactor(FitNuclide::Cs137, *elapsed), massKg);

    ScreeningInput input;
    input.hasBackground = fit.hasBackground;
    input.fitted = true;
    // Without degrees of freedom the quality of the fit is unknown; HUGE_VAL makes it count as
    // worse than a finite limit instead of passing as good.
    input.chiSquarePerDof = fit.degreesOfFreedom > 0 ? fit.chiSquare / fit.degreesOfFreedom : HUGE_VAL;
    input.gain = fit.gain;
    input.sum = analysis.sum->value;
    input.sumLimitExists = analysis.sum->limitExists;
    input.sumDetectionLimit = analysis.sum->detectionLimit;
    input.screeningLevel = settings.screeningLevel;
    analysis.screening = Screen(input);
    for (const std::string& note : analysis.screening->notes)
        AddNote(analysis.notes, note);
    return analysis;
}

std::vector<std::string> FitNuclideNotes(const FitAnalysis& analysis, std::size_t nuclide)
{
    std::vector<std::string> notes;
    if (analysis.nuclides[nuclide].concentration)
        return notes;
    // Other notes, such as the missing reference, concern the sum or the verdict and stay out of
    // the nuclide's row.
    for (const std::string& note : analysis.notes) {
        if (note == kNoteNoWeight || note == kNoteNoDate)
            notes.push_back(note);
    }
    return notes;
}
