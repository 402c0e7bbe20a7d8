// IAEA SPE spectra: "$KEY:" sections in ASCII/UTF-8, or UTF-16 LE/BE with a
// byte-order mark as some handheld spectrometers write them.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

// true when the first line that is not blank is a "$KEY:" section line.
bool IsSpe(std::string_view bytes, std::string_view fileName);

// $DATA: (first and last channel, then one count per channel), $MEAS_TIM:
// (live, real), $DATE_MEA:, $SPEC_ID: (sample) and $SPEC_REM: (remark, with
// the device and serial number when it states them). The calibration is
// $ENER_TABLE: when present, otherwise $MCA_CAL:, otherwise $ENER_FIT:; one
// of only zeros counts as absent. Other sections are not read.
ReadResult ReadSpe(std::string_view bytes);
