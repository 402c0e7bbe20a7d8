// Stepping a slot through the measurement files of its file's folder, in the
// order a file manager lists them.
#pragma once

#include <string>
#include <vector>

class CTesseloDlg;

enum class StepDirection { Next, Previous };

// The measurement files of path's folder, by the names a batch takes from a
// folder (IsMeasurementFileName: every kind but CSV and text), regular files
// only, in natural order, as full paths.
std::vector<std::string> MeasurementFilesBeside(const std::string& path);

// Loads into slot (1 or 2) the next or previous file of the folder of the
// slot's current file. A file that does not load has shown its message; the
// step goes on past it. false, with nothing changed, when the slot holds no
// file or no file in that direction loads.
bool StepThroughFolder(CTesseloDlg& window, int slot, StepDirection direction);
