// The application object: runs the main window modally and ends the program
// when it closes.
#pragma once

#include "platform/WinApp.h"

class CTesseloApp : public platform::CWinApp {
public:
    // Always false: the program ends once the main window has closed.
    bool InitInstance() override;
};

extern CTesseloApp theApp;
