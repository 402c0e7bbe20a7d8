/*
 * Shares one solved response set among its callers and repackages drawn spectra as measurements,
 * so that both come from the same synthetic detector.
 */
#include "SyntheticMeasurement.h"

#include <cstdlib>

namespace synthetic {

const ResponseSet& LabResponses()
{
    // Solved on the first call only, even with several threads; later calls return the same
    // object.
    static const ResponseSet responses = [] {
        std::mt19937 engine(4711);
        ResponseSet solved;
        // A failed solve ends the program, so no caller ever receives a half-filled set.
        if (!SolveResponses(LabReferences(engine), solved))
            std::abort();
        return solved;
    }();
    return responses;
}

GeometryResponses LabGeometry(const std::string& geometry)
{
    GeometryResponses solved;
    solved.geometry = geometry;
    solved.solved = true;
    solved.responses = LabResponses();
    solved.separability.nuclides = solved.separability.resolved = solved.responses.nuclides;
    return solved;
}

Measurement MeasurementOf(const SampleSpectra& spectra, double weightGrams, const std::string& start)
{
    Measurement measurement;
    measurement.foreground.counts = spectra.counts;
    measurement.foreground.calibration.table = spectra.energies;
    // Equal live and real time means no dead time.
    measurement.foreground.liveTime = measurement.foreground.realTime = spectra.liveTime;
    measurement.foreground.start = start;
    // Without background counts, the measurement's background is left as default-constructed.
    if (!spectra.backgroundCounts.empty()) {
        Spectrum background;
        background.counts = spectra.backgroundCounts;
        // The background shares the foreground's energy table, as both spectra use the same
        // channels.
        background.calibration.table = spectra.energies;
        background.liveTime = background.realTime = spectra.backgroundTime;
        measurement.background = background;
    }
    measurement.geometry = "1000";
    measurement.weightGrams = weightGrams;
    return measurement;
}

} // namespace synthetic
