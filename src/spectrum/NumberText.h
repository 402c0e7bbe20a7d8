// Numbers in the settings text files: read and written with a decimal point
// whatever the locale says, written in the shortest form that reads back to
// the same double.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

bool IsBlank(char c); // space, tab, CR or LF

// The next finite number of line from position, skipping blanks; position
// moves past it. false when none stands there.
bool NextNumber(std::string_view line, std::size_t& position, double& value);

// true when nothing but blanks follows position.
bool OnlyBlanksFrom(std::string_view line, std::size_t position);

std::string ShortestNumber(double value);
