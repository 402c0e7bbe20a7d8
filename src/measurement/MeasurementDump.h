// A measurement as text, for checking what a file reads as: "key=value"
// lines, then "channel,energy_keV,counts" and a row per channel, then the
// same table for the background when there is one. Numbers are in their
// shortest exact form; texts are UTF-8.
#pragma once

#include "measurement/Measurement.h"

#include <string>

std::string MeasurementDump(const Measurement& measurement);
