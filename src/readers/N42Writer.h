// A measurement as an ANSI N42.42-2011 document: one RadMeasurement for the
// foreground and one for the background, each spectrum with its own energy
// calibration. Polynomials up to second order are written as the three
// CoefficientValues; a per-channel table and a cubic polynomial as
// EnergyBoundaryValues (channel k's energy as its lower edge, the last edge
// one step above), or, when a boundary would lie below 0 keV where the
// standard allows none or beyond the largest double, as deviation pairs
// that give each channel its energy; no calibration as three zero
// coefficients. Sample name, weight, geometry and remark go to
// RadItemInformation. The document is valid against the standard's schema
// when every spectrum has a start time and a positive real time.
#pragma once

#include "measurement/Measurement.h"

#include <string>

// The document as UTF-8 text.
std::string N42Document(const Measurement& measurement);

// Writes the document to the file that path names through the safe
// replace: never half written. false when not everything was written.
bool WriteN42File(const std::string& path, const Measurement& measurement);
