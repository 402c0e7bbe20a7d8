/*
 * Builds the menu items for exploring and connects them to the objects that do the work.
 * AddExploreMenus creates the explorer, the status note and the recent files menu. Later calls
 * look these helpers up from the window instead of keeping pointers here, and each lookup is
 * checked for null. The two functions at the end carry the window's own events, a finished update
 * and a loaded file, back to those helpers.
 */
#include "ui/ExploreMenus.h"

#include "platform/Translations.h"
#include "translation/TextLookup.h"
#include "ui/CTesseloDlg.h"
#include "ui/FolderStep.h"
#include "ui/GraphExplorer.h"
#include "ui/RecentFilesMenu.h"
#include "ui/StatusNote.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtGlobal>

namespace {

// Translated under "ExploreMenus".
constexpr char kViewMenu[] = QT_TRANSLATE_NOOP("ExploreMenus", "表示(&V)");
constexpr char kShowWhole[] = QT_TRANSLATE_NOOP("ExploreMenus", "全体を表示");
constexpr char kLogScale[] = QT_TRANSLATE_NOOP("ExploreMenus", "縦軸を対数目盛で表示");
constexpr char kRecentFiles[] = QT_TRANSLATE_NOOP("ExploreMenus", "最近使ったファイル");
constexpr char kLastFileNote[] = QT_TRANSLATE_NOOP("ExploreMenus", "フォルダの最後のファイルです");
constexpr char kFirstFileNote[] = QT_TRANSLATE_NOOP("ExploreMenus", "フォルダの最初のファイルです");

struct StepItem {
    const char* text;
    int slot;
    StepDirection direction;
    QKeyCombination shortcut;
};

const StepItem kStepItems[] = {
    { QT_TRANSLATE_NOOP("ExploreMenus", "次のファイル (その1)"), 1, StepDirection::Next,
        Qt::CTRL | Qt::Key_PageDown },
    { QT_TRANSLATE_NOOP("ExploreMenus", "前のファイル (その1)"), 1, StepDirection::Previous,
        Qt::CTRL | Qt::Key_PageUp },
    { QT_TRANSLATE_NOOP("ExploreMenus", "次のファイル (その2)"), 2, StepDirection::Next,
        Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown },
    { QT_TRANSLATE_NOOP("ExploreMenus", "前のファイル (その2)"), 2, StepDirection::Previous,
        Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp },
};

// Held by the whole window too, so that no control's own keys come first.
QString Text(const char* cp932) { return platform::Translate("ExploreMenus", cp932); }

// The action is added to the window as well as the menu, because a window shortcut needs a visible
// widget that holds the action. The menu alone is hidden most of the time. The menu owns the
// action.
QAction* AddItem(QMenu& menu, CTesseloDlg& window, const char* text, QKeySequence shortcut)
{
    QAction* item = menu.addAction(Text(text));
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    window.addAction(item);
    return item;
}

void AddViewMenu(CTesseloDlg& window, GraphExplorer& explorer, QMenuBar& bar, QAction* before)
{
    auto* view = new QMenu(Text(kViewMenu), &bar);
    QAction* whole = AddItem(*view, window, kShowWhole, QKeySequence(Qt::Key_Home));
    QObject::connect(whole, &QAction::triggered, &explorer, [&explorer] { explorer.ShowWhole(); });
    QAction* log = AddItem(*view, window, kLogScale, QKeySequence(Qt::CTRL | Qt::Key_L));
    log->setCheckable(true);
    // The check mark is set before the signal is connected. The other way round, restoring a
    // stored choice would emit toggled and run SetLogScale, which writes the choice again and
    // updates the graphs.
    log->setChecked(explorer.LogScale());
    QObject::connect(log, &QAction::toggled, &explorer, [&explorer](bool on) { explorer.SetLogScale(on); });
    bar.insertMenu(before, view);
}

} // namespace

void AddExploreMenus(CTesseloDlg& window, QMenu& fileMenu, QAction* before)
{
    // Not deleted here: the constructor makes the window its parent, so Qt deletes it with the
    // window.
    auto* explorer = new GraphExplorer(window);
    // If the file menu's parent is not a menu bar, the view menu and the status note are left out.
    // The file menu still gets its items, and the stepping code copes with a missing note.
    if (auto* bar = qobject_cast<QMenuBar*>(fileMenu.parentWidget())) {
        AddViewMenu(window, *explorer, *bar, before);
        new StatusNote(*bar);
    }

    fileMenu.addSeparator();
    for (const StepItem& step : kStepItems) {
        QAction* item = AddItem(fileMenu, window, step.text, QKeySequence(step.shortcut));
        QObject::connect(item, &QAction::triggered, &window, [&window, step] {
            // At the end of the folder the slot stays as it is.
            const StepResult result = StepThroughFolder(window, step.slot, step.direction);
            // Both failures beep, but only the end of the folder also shows a note. An empty slot
            // gives the beep alone.
            if (result != StepResult::Stepped)
                QApplication::beep();
            StatusNote* note = FindStatusNote(window);
            if (result == StepResult::EndOfFolder && note != nullptr)
                note->Show(Translated(
                    "ExploreMenus", step.direction == StepDirection::Next ? kLastFileNote : kFirstFileNote)
                               .c_str());
        });
    }
    fileMenu.addSeparator();
    QMenu* recent = fileMenu.addMenu(Text(kRecentFiles));
    auto* recentFiles = new RecentFilesMenu(window, *recent);
    // The recent entries are refreshed each time the file menu is about to open, so they are up to
    // date before its submenu can be reached.
    QObject::connect(&fileMenu, &QMenu::aboutToShow, recentFiles, &RecentFilesMenu::Refresh);
}

void AfterGraphsUpdated(CTesseloDlg& window)
{
    if (GraphExplorer* explorer = FindGraphExplorer(window))
        explorer->AfterUpdate();
}

void AfterFileLoaded(CTesseloDlg& window, const char* path)
{
    // The range is only cleared here and nothing is redrawn. The zoom disappears with the next
    // update, where AfterUpdate finds no range to fit.
    if (GraphExplorer* explorer = FindGraphExplorer(window))
        explorer->ForgetRange();
    if (RecentFilesMenu* recent = FindRecentFilesMenu(window))
        recent->Add(path);
}
