// TKA spectra: a plain column of numbers, the live time, the real time,
// then the counts from channel 0. The file has no calibration and nothing
// in its content marks it, so it is recognised by its ".tka" extension.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

bool IsTka(std::string_view bytes, std::string_view fileName);

ReadResult ReadTka(std::string_view bytes);
