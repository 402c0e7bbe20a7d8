// What the user is told at start-up about the work folder: that the program
// could not be initialised (naming the folders and the system's reasons), or,
// once, that the per-user work folder stands in for the one beside the
// executable.
#pragma once

#include <string>

class QWidget;
struct FolderPreparation;

// The message (CP932) when no work folder could be used, and the notice when
// the per-user one stands in for the one beside the executable.
std::string FolderFailureMessage(const FolderPreparation& preparation);
// The same on one line in UTF-8, for standard error.
std::string FolderFailureLine(const FolderPreparation& preparation);
std::string FolderFallbackNotice(const FolderPreparation& preparation);

// Shows what the last preparation of the folders, which returned result,
// leaves to say.
void ReportFolderPreparation(QWidget* owner, int result);
