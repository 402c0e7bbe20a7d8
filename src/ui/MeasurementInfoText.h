// The text of a measurement info panel: date, identifier, remark, container
// and weight, measuring time and temperature, in seven lines (CP932). For
// other kinds than .ats: start, device and serial, sample name, geometry as
// written and weight, live time, and in place of the temperature how many
// further spectra of the file were not read, when there are any.
#pragma once

#include "measurement/Measurement.h"

#include <string>

// "1000 [ml]", " 500 [ml]", " 100 [ml]" for the containers 0, 1, 2, else
// "(unknown)"; nine characters each.
const char* ContainerText(int geometry);

std::string MeasurementInfoText(const Measurement& measurement);
