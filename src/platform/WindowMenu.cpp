/*
 * Fills a QMenu it does not own and reports chosen items by id.
 */
#include "platform/WindowMenu.h"

#include "platform/Text.h"

#include <QAction>
#include <QMenu>

namespace platform {

CMenu::CMenu(QMenu* menu, std::function<void(unsigned)> sendCommand)
    : m_menu(menu)
    , m_sendCommand(std::move(sendCommand))
{
}

void CMenu::AppendSeparator()
{
    m_menu->addSeparator();
}

void CMenu::AppendItem(unsigned id, const char* text)
{
    QAction* action = m_menu->addAction(FromCP932(text));
    // The function is copied into the connection, so items work even after this CMenu is gone.
    QObject::connect(action, &QAction::triggered, m_menu, [send = m_sendCommand, id] { send(id); });
}

} // namespace platform
