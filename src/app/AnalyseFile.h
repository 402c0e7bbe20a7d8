// One measurement file of a batch analysis: read with the window's rules,
// converted under names of its own, and analysed.
#pragma once

#include "ats/ATSInfo.h"
#include "spectrum/SampleAnalysis.h"

#include <string>

struct FileAnalysis {
    bool analysed = false;
    std::string failure; // CP932 message when not analysed
    ATSInfo record {};
    int nChannels = 0;
    SampleAnalysis analysis {};
};

// Reads path (file-system bytes) and analyses it without a shift. The
// conversion's script, output and marker are conversionFolder (ending with
// a separator) followed by name and ".sh", ".txt", ".ok"; they are removed
// afterwards.
FileAnalysis AnalyseFile(const std::string& path, const std::string& conversionFolder,
    const std::string& name, const AnalysisSettings& settings);
