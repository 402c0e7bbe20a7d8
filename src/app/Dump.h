// Vellumir --dump FILE: what a measurement file reads as, without a window.
#pragma once

#include <string>

// Prints the file's measurement (MeasurementDump) on standard output: 0. A
// file that cannot be read: its message on standard error, 1.
int RunDump(const std::string& path);
