// The main window's title names the files it shows: "Vellumir – rice.ats /
// mushroom.ats" with both slots loaded, "Vellumir – rice.ats" with one
// (whichever slot holds it), and the design's title with none.
#pragma once

#include <QString>
#include <string>

class CTesseloDlg;

// slot1File and slot2File: the paths (file-system bytes) of the loaded
// slots, empty for an empty slot.
QString MainWindowTitle(
    const QString& designTitle, const std::string& slot1File, const std::string& slot2File);

// Keeps the window's title so after every update, which every load ends with.
void ShowFileNamesInTitle(CTesseloDlg& window);
