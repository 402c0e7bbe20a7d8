#include "ui/RecentFilesMenu.h"

#include "app/Folders.h"
#include "settings/RecentFiles.h"
#include "ui/CChoiceMsNoDlg.h"
#include "ui/CTesseloDlg.h"

#include <QFile>
#include <QMenu>
#include <filesystem>
#include <system_error>

namespace {

// "&1" to "&9", then "1&0": the number is the item's mnemonic.
QString ItemText(std::size_t index, const std::string& path)
{
    const QString number = index < 9 ? QStringLiteral("&%1").arg(index + 1) : QStringLiteral("1&0");
    QString shown = QFile::decodeName(QByteArray::fromStdString(path));
    // A single & would be taken as a mnemonic and vanish from the name: "a&b.ats" as the first
    // entry becomes "&1 a&&b.ats".
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return number + QLatin1Char(' ') + shown;
}

std::string Absolute(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    return error ? path : absolute.string();
}

} // namespace

RecentFilesMenu::RecentFilesMenu(CTesseloDlg& window, QMenu& menu)
    : QObject(&window)
    , m_window(window)
    , m_menu(menu)
    , m_paths(ReadRecentFiles(RecentFilesPath(workFolder)))
{
    Refresh();
}

RecentFilesMenu* FindRecentFilesMenu(CTesseloDlg& window)
{
    return window.findChild<RecentFilesMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

void RecentFilesMenu::Add(const std::string& path)
{
    const std::string added = Absolute(path);
    std::string replaced;
    if (m_walked.erase(m_stepFrom) > 0)
        replaced = m_stepFrom;
    if (m_stepFrom.empty())
        m_walked.erase(added);
    else
        m_walked.insert(added);
    m_stepFrom.clear();
    const std::string file = RecentFilesPath(workFolder);
    bool written = false;
    if (file.empty())
        PutFirst(m_paths, added, replaced);
    else
        m_paths = AddRecentFile(file, added, written, replaced);
    Refresh();
}

void RecentFilesMenu::StepFrom(const std::string& from) { m_stepFrom = Absolute(from); }

void RecentFilesMenu::Refresh()
{
    // The item being chosen may be the one asking for this: it goes later.
    for (QAction* item : m_menu.actions()) {
        m_menu.removeAction(item);
        item->deleteLater();
    }
    m_menu.setEnabled(!m_paths.empty());
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        const std::string path = m_paths[i];
        // Never looked at here: a file on a stalled mount would hang the
        // menu. One that has gone says so when chosen.
        QAction* item = m_menu.addAction(ItemText(i, path));
        connect(item, &QAction::triggered, this, [this, path] { Open(path); });
    }
}

// Asks for the slot as a drop onto a full window does; cancelling loads nothing.
void RecentFilesMenu::Open(const std::string& path)
{
    CChoiceMsNoDlg choice(&m_window);
    const int answer = choice.DoModal();
    if (answer != CChoiceMsNoDlg::kChoseSlot1 && answer != CChoiceMsNoDlg::kChoseSlot2)
        return;
    m_window.LoadATSFile(
        path.c_str(), answer == CChoiceMsNoDlg::kChoseSlot1 ? m_window.m_slot1 : m_window.m_slot2);
    m_window.ShowMeasurementInfo();
    m_window.UpdateGraphs();
}
