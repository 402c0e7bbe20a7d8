// The application object: one static instance per program. main() makes the
// QApplication and then hands over to Run, which calls InitInstance. The
// program's name, the caption of its message boxes, is the executable's base
// name.
#pragma once

namespace platform {

class CWinApp {
public:
    virtual ~CWinApp() = default;

    // Returns true to go on into the application's own event loop, false to
    // end the program at once.
    virtual bool InitInstance() = 0;

    // InitInstance, then the event loop if it asked for one; the exit code.
    int Run();
};

} // namespace platform
