// Where the work folder goes when the one beside the executable cannot be
// used (a program folder the user may not write in): the per-user work
// folder, and what the user is told about it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// What the last preparation of the folders met, for the user's messages.
// Paths without a trailing separator, reasons as the system words them.
struct FolderPreparation {
    std::string besideProgram; // the work folder beside the executable, when it could not be used
    std::string besideProgramReason;
    std::string perUser; // the per-user work folder, when it was tried
    std::string perUserReason; // why it could not be used either; empty when it is the work folder
};

FolderPreparation& LastFolderPreparation();

// Makes folder when it is missing and checks that it is a folder in which
// files can be made. false with the system's reason otherwise.
bool UsableFolder(const std::string& folder, bool withParents, std::string& reason);

// true the first time the work folder beside the executable besideProgram
// is replaced by the per-user workFolderPath (which then remembers it), so
// that the user is told once.
bool FirstFallbackFor(const std::string& workFolderPath, const std::string& besideProgram);

// The lab's calibration and analysis files (ATSEfficiencyDef.txt,
// ATSWindowDef.txt, ATSReferenceDef.txt, ATSAnalysisDef.txt) that the work
// folder beside the executable holds and the per-user one standing in for it
// lacks; none when no fallback took place.
std::vector<std::string> CalibrationsLeftBehind(const FolderPreparation& preparation);

// For the runs without a window: says on stream that the per-user work
// folder stands in, naming the folders and the system's reason, and names
// each calibration left behind. true when one is: results without it would
// silently be another lab's defaults, so the run analyses nothing.
bool ReportFallbackOf(const FolderPreparation& preparation, std::FILE* stream);
