// "最近使ったファイル": the last files loaded, newest first, kept in the work
// folder's "RecentFiles.txt". Choosing one asks for the slot with the slot
// dialog and loads it there. The files are not looked at until one is
// chosen: one that has gone then fails to load as any other.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class CTesseloDlg;
class QMenu;

class RecentFilesMenu : public QObject {
    Q_OBJECT

public:
    // Fills menu (owned by the caller) from the work folder's list.
    RecentFilesMenu(CTesseloDlg& window, QMenu& menu);

    // path (file-system bytes, made absolute) goes first in the work
    // folder's list, as other windows have left it; the list is saved.
    void Add(const std::string& path);
    // Rewritten from the list.
    void Refresh();

    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    void Open(const std::string& path);

    CTesseloDlg& m_window;
    QMenu& m_menu;
    std::vector<std::string> m_paths;
};

RecentFilesMenu* FindRecentFilesMenu(CTesseloDlg& window);
