// Canberra CNF files, read through Debian's xylib. xylib numbers the stored
// channels from 1 (the first stored value sits at a0 + a1 + a2), and so do
// we: the calibration is the file's polynomial shifted by one channel, so
// that our channel 0 has the energy xylib gives the first value.
#pragma once

#include "readers/ReadResult.h"

#include <string_view>

// true when xylib takes the bytes for a CNF file.
bool IsCnf(std::string_view bytes, std::string_view fileName);

ReadResult ReadCnf(std::string_view bytes);
