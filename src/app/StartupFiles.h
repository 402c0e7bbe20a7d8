// Loading the measurement files named on the command line, once the main
// window shows.
#pragma once

#include <string>
#include <vector>

class CTesseloDlg;

// Loads the first file into slot 1 and the second into slot 2, each as a
// file button does, with all of loading's messages. More than two files: the
// notice about several files first, and the rest are ignored.
void LoadStartupFiles(CTesseloDlg& dialog, const std::vector<std::string>& files);
