#include "app/CTesseloApp.h"

#include "app/StartupFiles.h"
#include "ui/CTesseloDlg.h"

#include <QTimer>

CTesseloApp theApp;

bool CTesseloApp::InitInstance()
{
    CTesseloDlg dialog;
    // Runs inside the modal loop, so after the window has been shown.
    if (!m_startupFiles.empty())
        QTimer::singleShot(0, &dialog, [this, &dialog] { LoadStartupFiles(dialog, m_startupFiles); });
    dialog.DoModal(); // OK or Cancel: the program ends the same way
    return false;
}
