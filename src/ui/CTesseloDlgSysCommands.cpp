// The window menu's commands: the about box and the preferences dialog.
#include "ui/CTesseloDlg.h"

#include "settings/PrefRecord.h"
#include "ui/CAboutDlg.h"
#include "ui/CPrefDlg.h"

// A fresh box for every command.
void CTesseloDlg::RunAboutBox()
{
    CAboutDlg about;
    about.DoModal();
}

// On OK the slot colours go to both curves of their slot and the styles to
// their curves, in the record and on every graph; the file follows at the
// next save.
void CTesseloDlg::RunPrefDialog()
{
    CPrefDlg dialog;
    dialog.m_crColor1 = prefRecord.color1;
    dialog.m_crColor2 = prefRecord.color3;
    int* const styles[] = { &prefRecord.style1, &prefRecord.style2, &prefRecord.style3, &prefRecord.style4 };
    for (int i = 0; i < 4; ++i)
        dialog.m_nStyle[i] = *styles[i];
    if (dialog.DoModal() != platform::IDOK)
        return;

    prefRecord.color1 = dialog.m_crColor1;
    prefRecord.color2 = dialog.m_crColor1;
    prefRecord.color3 = dialog.m_crColor2;
    prefRecord.color4 = dialog.m_crColor2;
    for (int i = 0; i < 4; ++i)
        *styles[i] = dialog.m_nStyle[i];
    HandCurveAppearanceToGraphs();
    UpdateGraphs();
}
