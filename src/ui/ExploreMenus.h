// The menu items for exploring spectra, beyond the design: "表示(&V)" (the
// whole range, the logarithmic axis), stepping each slot through its
// folder (a beep and a note at either end) and the recent files in
// "ファイル(&F)". Their shortcuts work whichever control has the focus.
#pragma once

class CTesseloDlg;
class QAction;
class QMenu;

// Adds the items after a separator at the end of fileMenu, and "表示(&V)"
// to the menu bar before before.
void AddExploreMenus(CTesseloDlg& window, QMenu& fileMenu, QAction* before);

// Calls from the design's window: after every update of the graphs, and
// after a file has loaded (path as the loader was given it).
void AfterGraphsUpdated(CTesseloDlg& window);
void AfterFileLoaded(CTesseloDlg& window, const char* path);
