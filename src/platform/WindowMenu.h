// The window menu. X11 and Wayland give an application no window menu of its
// own, so the dialog shows it as the one menu of a menu bar above its client
// area, titled with the program's name. Its items send their command ids to
// the dialog's OnSysCommand.
#pragma once

#include <functional>

class QMenu;

namespace platform {

class CMenu {
public:
    CMenu(QMenu* menu, std::function<void(unsigned)> sendCommand);

    void AppendSeparator();
    void AppendItem(unsigned id, const char* text); // CP932; '&' marks the mnemonic

    QMenu* Menu() const { return m_menu; }

private:
    QMenu* m_menu;
    std::function<void(unsigned)> m_sendCommand;
};

} // namespace platform
