// The application object: runs the main window modally and ends the program
// when it closes.
#pragma once

#include "platform/WinApp.h"

#include <string>
#include <vector>

class CTesseloApp : public platform::CWinApp {
public:
    // Always false: the program ends once the main window has closed.
    bool InitInstance() override;

    // Measurement files from the command line, loaded once the window shows.
    std::vector<std::string> m_startupFiles;
};

extern CTesseloApp theApp;
