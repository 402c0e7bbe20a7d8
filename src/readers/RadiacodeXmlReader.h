// The XML spectrum files of RadiaCode detectors and the BecqMoni program
// (root ResultDataFile). The first ResultData is read: its EnergySpectrum
// and, when present, its BackgroundEnergySpectrum, each with its own
// measuring time, start time and polynomial energy calibration. A spectrum
// without a start time of its own takes the ResultData's StartTime when it
// is the foreground.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

// true when the bytes' first element is ResultDataFile.
bool IsRadiacodeXml(std::string_view bytes, std::string_view fileName);

ReadResult ReadRadiacodeXml(std::string_view bytes);
