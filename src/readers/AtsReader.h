// ".ats" measurement files of the ATOMTEX becquerel monitors: keyword lines
// ("TIME = 600") and blocks of one number line per channel after the
// ECALIBRATION, BGNDSPECTR, SPECTR, EFFCALIBRATION and RCALIBRATION lines.
//
// Known kinds: 512 channels with a background block (Shift-JIS text), and
// 1024 channels in UTF-16 with a per-channel resolution block and no
// background, dated MM/DD/YYYY. Every block has as many lines as the
// ECALIBRATION line states (512 when there is none).
//
// The measurement gets REMARK as its sample name (it is what the user typed
// about the sample); remark stays empty. GEOMETRY is kept as written and as
// the container code of AtsDetails.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

// true when the text has an "ATOMTEXSPECTRUM = " line near its top, or the
// file name's extension begins with "ats" (any case).
bool IsAts(std::string_view bytes, std::string_view fileName);

// Reads file bytes: UTF-16 or UTF-8 by their byte-order mark, otherwise
// Shift-JIS (CP932).
ReadResult ReadAts(std::string_view bytes);

// Reads text already decoded to UTF-8.
ReadResult ReadAtsText(std::string_view utf8);
