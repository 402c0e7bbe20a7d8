// "最近使ったファイル": the last files loaded, newest first, kept in the work
// folder's "RecentFiles.txt". Choosing one asks for the slot with the slot
// dialog and loads it there. The files are not looked at until one is
// chosen: one that has gone then fails to load as any other.
#pragma once

#include <QObject>
#include <set>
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
    // The next Add is a step of a folder walk from the file from. A walk
    // keeps one entry, the file it has reached: a step from a file that a
    // step brought takes that file's place; the file the walk started from
    // (opened some other way) keeps its own.
    void StepFrom(const std::string& from);
    // Forgets a StepFrom that no Add followed (no file in that direction loaded).
    void EndStep() { m_stepFrom.clear(); }
    // Rewritten from the list.
    void Refresh();

    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    void Open(const std::string& path);

    CTesseloDlg& m_window;
    QMenu& m_menu;
    std::vector<std::string> m_paths;
    std::string m_stepFrom; // absolute; empty unless a step is loading
    std::set<std::string> m_walked; // the entries that steps have added
};

RecentFilesMenu* FindRecentFilesMenu(CTesseloDlg& window);
