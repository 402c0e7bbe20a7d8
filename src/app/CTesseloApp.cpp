#include "app/CTesseloApp.h"

#include "ui/CTesseloDlg.h"

CTesseloApp theApp;

bool CTesseloApp::InitInstance()
{
    CTesseloDlg dialog;
    dialog.DoModal(); // OK or Cancel: the program ends the same way
    return false;
}
