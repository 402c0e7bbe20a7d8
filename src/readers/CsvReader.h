// Two-column text and CSV spectra:
//   # live_time_s=600
//   real_time_s=612.5
//   channel,counts          (or energy_keV,counts)
//   0,12
// Comment lines ("#") and "key=value" lines may come before the header; the
// times may carry a leading "#". Fields are separated by commas, semicolons
// or tabs, as the header shows. An energy column is a per-channel
// calibration table.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

// true when the first line after the comments and "key=value" lines is
// such a header.
bool IsCsv(std::string_view bytes, std::string_view fileName);

// Refused without a live time.
ReadResult ReadCsv(std::string_view bytes);
