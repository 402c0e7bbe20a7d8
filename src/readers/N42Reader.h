// ANSI N42.42 files, the 2006 edition (root N42InstrumentData) and the 2011
// edition (root RadInstrumentData), with or without their namespace.
//
// The foreground is the first spectrum whose SourceType (2006) or
// MeasurementClassCode (2011) is not Background, Calibration or
// IntrinsicActivity (a spectrum without one counts as foreground); the
// background is the first Background spectrum; every other spectrum is
// skipped and counted.
//
// Energy calibration: polynomial coefficients; 2011 channel boundaries
// (channel k at its lower edge) and deviation pairs (each channel's energy
// moved by the deviation interpolated linearly at its polynomial energy,
// held at the end values outside the pairs); 2006 channel/energy point lists
// as a per-channel table through the points (linear between neighbouring
// points and along the end segments beyond them), so that every stated
// point is kept exactly, as a fit would not.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

// true when the bytes' first element is N42InstrumentData (2006) or
// RadInstrumentData (2011).
bool IsN42Edition2006(std::string_view bytes, std::string_view fileName);
bool IsN42Edition2011(std::string_view bytes, std::string_view fileName);

ReadResult ReadN42(std::string_view bytes);
