// What the main window offers beyond its design, joined to it at
// initialisation: the menus "ファイル(&F)" (opening files, picture and CSV
// export, "終了(&X)") and "解析(&A)" (net counts in the nuclide windows, the
// sample details, the reports and their settings, the reference
// measurements, the calibrations saved) before the window menu, which gets
// a mnemonic, the read-out under the cursor on the three graphs, and the
// file names in the title.
#pragma once

class CTesseloDlg;

void AddExportAndAnalysis(CTesseloDlg& window);

// The "核種ウィンドウの計数(&N)..." command: the windows from
// "ATSWindowDef.txt" (the defaults and a message when it is damaged), then
// the dialog.
void RunNuclideWindowDialog(CTesseloDlg& window);

// The "試料情報(&S)..." command: the sample details dialog for both slots;
// what is saved shows in the info panels.
void RunSampleDetailsDialog(CTesseloDlg& window);
