// The order in which a file manager lists names: runs of digits compare by
// their value (sample2 before sample10), ASCII letters without their case.
#pragma once

#include <string>

// Names that this order holds equal ("a01", "a1", "A1") fall back to their
// bytes, so that the order is strict and total.
bool NaturalLess(const std::string& a, const std::string& b);
