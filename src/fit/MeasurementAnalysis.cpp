/*
 * Runs the window method on the measurement, then the fit as well when the library holds solved
 * responses for its container, and records in the method field which of the two is the result. The
 * accessors at the end read that field to take the verdict, the caesium sum and the notes from the
 * matching part. On the fit path the function returns before the window screening runs, so
 * windowScreening keeps its defaults there and reading it directly would miss the verdict.
 */
#include "fit/MeasurementAnalysis.h"

#include "spectrum/DerivedSpectra.h"

#include <algorithm>
#include <iterator>

const char* AnalysisMethodCode(AnalysisMethod method)
{
    return method == AnalysisMethod::Fit ? "fit" : "window";
}

bool HasBackgroundSpectrum(const Measurement& measurement)
{
    return measurement.background && measurement.background->liveTime > 0;
}

MeasurementAnalysis AnalyseMeasurement(
    const Measurement& measurement, int shift, const MeasurementAnalysisSettings& settings)
{
    MeasurementAnalysis analysis;
    analysis.screeningLevel = settings.screeningLevel;
    std::copy(std::begin(settings.window.windows), std::end(settings.window.windows), analysis.windows);
    if (IsUnfamiliarAtsVariant(measurement))
        analysis.fileNotes.emplace_back(kNoteUnfamiliarVariant);
    analysis.window = AnalyseSample(measurement, shift, settings.window);

    const GeometryResponses* references
        = settings.references ? settings.references->GeometryFor(measurement.geometry) : nullptr;
    // Kept even when the references are not solved, so a result by the window method still carries
    // what they could resolve.
    if (references)
        analysis.references = references->separability;
    if (references && references->solved) {
        analysis.method = AnalysisMethod::Fit;
        FitSettings fitSettings { settings.screeningLevel, std::nullopt };
        // Without decay correction the sampling time stays nullopt, so both methods follow the one
        // setting.
        if (settings.window.decayCorrection)
            fitSettings.samplingTime = settings.window.samplingTime;
        if (shift == 0) {
            analysis.fit = AnalyseByFit(measurement, references->responses, fitSettings);
        } else {
            // AnalyseByFit takes no shift and the measurement is const, so the foreground counts
            // of a copy are moved. The background keeps its channels.
            Measurement shifted = measurement;
            std::vector<double>& counts = shifted.foreground.counts;
            ShiftChannels(counts.data(), static_cast<int>(counts.size()), shift);
            analysis.fit = AnalyseByFit(shifted, references->responses, fitSettings);
        }
        analysis.hasBackground = analysis.fit.fit.hasBackground;
        return analysis;
    }
    analysis.hasBackground = HasBackgroundSpectrum(measurement);
    analysis.windowScreening
        = ScreenWindowAnalysis(analysis.window, analysis.hasBackground, settings.screeningLevel);
    return analysis;
}

// Returns a reference into analysis, which must outlive its use.
const std::optional<ScreeningResult>& ScreeningOf(const MeasurementAnalysis& analysis)
{
    return analysis.method == AnalysisMethod::Fit ? analysis.fit.screening
                                                  : analysis.windowScreening.screening;
}

std::optional<CesiumSumResult> CesiumSumOf(const MeasurementAnalysis& analysis)
{
    CesiumSumResult sum;
    if (analysis.method == AnalysisMethod::Fit) {
        if (!analysis.fit.sum)
            return std::nullopt;
        const FitEstimate& s = *analysis.fit.sum;
        sum.value = s.value;
        sum.uncertainty = s.uncertainty;
        sum.decisionThreshold = s.decisionThreshold;
        if (s.limitExists)
            sum.detectionLimit = s.detectionLimit;
        sum.detected = s.detected;
        return sum;
    }
    const CesiumSum& s = analysis.window.cesium;
    if (!s.valid)
        return std::nullopt;
    sum.value = s.value;
    sum.uncertainty = s.uncertainty;
    // The window method fills neither the decision threshold nor detected; both stay empty rather
    // than zero or false.
    if (analysis.windowScreening.sumLimitExists)
        sum.detectionLimit = analysis.windowScreening.sumDetectionLimit;
    return sum;
}

std::vector<std::string> SumNotes(const MeasurementAnalysis& analysis)
{
    return analysis.method == AnalysisMethod::Fit ? analysis.fit.notes : analysis.windowScreening.sumNotes;
}
