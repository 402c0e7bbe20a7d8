/*
 * Gives exit code 0 without an event loop when InitInstance declines.
 */
#include "platform/WinApp.h"

#include <QApplication>

namespace platform {

int CWinApp::Run()
{
    if (!InitInstance())
        return 0;
    return QApplication::exec();
}

} // namespace platform
