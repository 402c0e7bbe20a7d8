// What a measurement must hold to be analysed (peak counts, activities,
// reports): its measured spectrum, an energy calibration and a live time,
// and with a background spectrum its measuring time (a background time
// without a background spectrum is as unusable). A block that is there but
// all zero counts as there. The viewer may still show what it read.
#pragma once

#include "measurement/Measurement.h"

#include <string>
#include <vector>

enum class MissingPart { Spectrum, Calibration, LiveTime, BackgroundTime, BackgroundSpectrum };

// The parts the measurement lacks, in the order above; empty when it can be
// analysed.
std::vector<MissingPart> MissingForAnalysis(const Measurement& measurement);

// Why the measurement read from path (file-system bytes) cannot be
// analysed, naming every part it lacks (CP932, in the user interface's
// language); empty when it can be.
std::string AnalysisRefusal(const std::string& path, const Measurement& measurement);
