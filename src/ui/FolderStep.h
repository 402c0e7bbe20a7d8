// Stepping a slot through the measurement files of its file's folder, in the
// order a file manager lists them.
#pragma once

#include <string>
#include <vector>

class CTesseloDlg;

enum class StepDirection { Next, Previous };

enum class StepResult {
    Stepped,
    NoFile, // the slot holds no file
    EndOfFolder, // no file in that direction loads
};

// The measurement files of path's folder, by the names a batch takes from a
// folder (IsMeasurementFileName: every kind but CSV and text), regular files
// only, in natural order, as full paths.
std::vector<std::string> MeasurementFilesBeside(const std::string& path);

// Loads into slot (1 or 2) the next or previous file of the folder of the
// slot's current file; the recent files keep one entry for the walk. A
// file that does not load has shown its message; the step goes on past it.
// Nothing changes unless Stepped.
StepResult StepThroughFolder(CTesseloDlg& window, int slot, StepDirection direction);
