// The window menu's commands: the about box and the preferences dialog.
#include "ui/CTesseloDlg.h"

// Not built yet: the about box.
void CTesseloDlg::RunAboutBox()
{
}

// Not built yet: the preferences dialog.
void CTesseloDlg::RunPrefDialog()
{
}
