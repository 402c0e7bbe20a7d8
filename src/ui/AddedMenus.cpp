/*
 * Builds the extra menus of the main window and connects their entries to commands that take the
 * window as their argument. AddExportAndAnalysis does the joining once: title and read-out first,
 * then the file and analysis menus in front of the window menu, and last the greying of entries
 * that need a measurement. The two Run functions are commands of the analysis menu; they hand both
 * slots to a dialog through SlotOf and refresh the info panels afterwards.
 */
#include "ui/AddedMenus.h"

#include "app/Folders.h"
#include "platform/ModalSeam.h"
#include "platform/Translations.h"
#include "platform/WindowMenu.h"
#include "spectrum/WindowDefFile.h"
#include "translation/TextLookup.h"
#include "ui/CCalibrationHistoryDlg.h"
#include "ui/CNuclideWindowDlg.h"
#include "ui/CReferenceSpectraDlg.h"
#include "ui/CReportTemplateDlg.h"
#include "ui/CSampleDetailsDlg.h"
#include "ui/CTesseloDlg.h"
#include "ui/ChannelCountsCsv.h"
#include "ui/ExploreMenus.h"
#include "ui/GraphExport.h"
#include "ui/GraphReadOut.h"
#include "ui/ReportCommand.h"
#include "ui/WindowTitle.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QtGlobal>
#include <vector>

namespace {

// Translated under "AddedMenus".
constexpr char kFileMenu[] = QT_TRANSLATE_NOOP("AddedMenus", "ファイル(&F)");
constexpr char kOpen1[] = QT_TRANSLATE_NOOP("AddedMenus", "その1を開く(&1)...");
constexpr char kOpen2[] = QT_TRANSLATE_NOOP("AddedMenus", "その2を開く(&2)...");
constexpr char kSavePicture[] = QT_TRANSLATE_NOOP("AddedMenus", "グラフを画像で保存(&P)...");
constexpr char kSaveCsv[] = QT_TRANSLATE_NOOP("AddedMenus", "表示中のスペクトルをCSVで保存(&C)...");
constexpr char kSaveChannelCsv[] = QT_TRANSLATE_NOOP("AddedMenus", "チャンネルごとの計数をCSVで保存(&H)...");
constexpr char kAnalysisMenu[] = QT_TRANSLATE_NOOP("AddedMenus", "解析(&A)");
constexpr char kNuclideWindows[] = QT_TRANSLATE_NOOP("AddedMenus", "核種ウィンドウの計数(&N)...");
constexpr char kSaveReport[] = QT_TRANSLATE_NOOP("AddedMenus", "報告書をPDFで保存...");
constexpr char kSaveReportWithMemo[] = QT_TRANSLATE_NOOP("AddedMenus", "報告書と解析メモをPDFで保存...");
constexpr char kReportSettings[] = QT_TRANSLATE_NOOP("AddedMenus", "報告書の設定(&T)...");
constexpr char kReferences[] = QT_TRANSLATE_NOOP("AddedMenus", "参照スペクトル(&R)...");
constexpr char kSampleDetails[] = QT_TRANSLATE_NOOP("AddedMenus", "試料情報(&S)...");
constexpr char kCalibrationHistory[] = QT_TRANSLATE_NOOP("AddedMenus", "校正の履歴(&H)...");
constexpr char kQuit[] = QT_TRANSLATE_NOOP("AddedMenus", "終了(&X)");
// The window menu is titled with the program's name; its mnemonic follows,
// as in the other menus' titles (V is the view menu's).
constexpr char kWindowMenuMnemonic[] = QT_TRANSLATE_NOOP("AddedMenus", "(&M)");

QString Text(const char* cp932) { return platform::Translate("AddedMenus", cp932); }

// The command is a plain function pointer, so a lambda given here must capture nothing and reach
// the window through its parameter. With window as the connection's context, Qt drops the
// connection when the window is destroyed, which keeps the captured reference valid. The item is
// returned for a shortcut or for the list of entries to grey out.
QAction* AddItem(QMenu& menu, const char* text, CTesseloDlg& window, void (*command)(CTesseloDlg&))
{
    QAction* item = menu.addAction(Text(text));
    QObject::connect(item, &QAction::triggered, &window, [&window, command] { command(window); });
    return item;
}

// Items that work on a loaded measurement are greyed out while both slots
// are empty; every load ends with an update, which brings them up to date.
void EnableWithMeasurements(CTesseloDlg& window, const std::vector<QAction*>& items)
{
    // The items are captured by copy because the caller's vector is gone by the time the signal
    // calls this.
    const auto refresh = [&window, items] {
        const bool loaded = window.m_slot1 || window.m_slot2;
        for (QAction* item : items)
            item->setEnabled(loaded);
    };
    // Run once by hand, since the signal comes only with a later update.
    refresh();
    QObject::connect(&window, &CTesseloDlg::GraphsUpdated, &window, refresh);
}

// The slots as the added dialogs count them: slot 1 or 2, with the display's shift.
CNuclideWindowDlg::Slot SlotOf(CTesseloDlg& window, int slot)
{
    // A slot carries the address of the window's measurement, not a copy, so the window must
    // outlive the dialog that uses it. A shift that is switched off counts as 0, whatever number
    // is stored. A slot number other than 1 gives the second slot.
    if (slot == 1)
        return { &window.m_slot1, window.m_bShiftOn1 ? window.m_nShift1 : 0, window.m_slot1FileName,
            window.m_slot1Sha256 };
    return { &window.m_slot2, window.m_bShiftOn2 ? window.m_nShift2 : 0, window.m_slot2FileName,
        window.m_slot2Sha256 };
}

} // namespace

void AddExportAndAnalysis(CTesseloDlg& window)
{
    // The title and the read-out do not depend on the menus, so they are set up before the returns
    // below can end the function.
    ShowFileNamesInTitle(window);
    // The curves are counts, shown as whole numbers, unless in cps or normalised.
    new GraphReadOut(window, { window.m_pMainGraph, window.m_pLowZoom, window.m_pPotassiumZoom },
        [&window] { return window.m_nYUnit == 0 && !window.m_bNormalizeScale; });

    platform::CMenu* windowMenu = window.GetSystemMenu();
    if (windowMenu == nullptr)
        return;
    // The new menus need the bar that holds the window menu. If that menu's parent is not a
    // QMenuBar, the cast gives null and no menu is added.
    auto* bar = qobject_cast<QMenuBar*>(windowMenu->Menu()->parentWidget());
    if (bar == nullptr)
        return;
    // Both new menus are inserted in front of this action, so the one inserted later stands closer
    // to it: file, analysis, window menu.
    QAction* before = windowMenu->Menu()->menuAction();
    windowMenu->Menu()->setTitle(windowMenu->Menu()->title() + Text(kWindowMenuMnemonic));

    auto* file = new QMenu(Text(kFileMenu), bar);
    AddItem(*file, kOpen1, window, [](CTesseloDlg& w) {
        w.OnChooseFile1();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    AddItem(*file, kOpen2, window, [](CTesseloDlg& w) {
        w.OnChooseFile2();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    file->addSeparator();
    // The elements of a braced list are evaluated from left to right, so the entries appear in the
    // menu in the order written here.
    std::vector<QAction*> needMeasurement { AddItem(*file, kSavePicture, window, SaveGraphsPicture),
        AddItem(*file, kSaveCsv, window, SaveDisplayedSpectra),
        AddItem(*file, kSaveChannelCsv, window, SaveChannelCounts) };
    bar->insertMenu(before, file);

    auto* analysis = new QMenu(Text(kAnalysisMenu), bar);
    needMeasurement.push_back(AddItem(*analysis, kNuclideWindows, window, RunNuclideWindowDialog));
    needMeasurement.push_back(AddItem(*analysis, kSampleDetails, window, RunSampleDetailsDialog));
    needMeasurement.push_back(AddItem(*analysis, kSaveReport, window, SaveReportPdf));
    needMeasurement.push_back(AddItem(*analysis, kSaveReportWithMemo, window, SaveReportWithMemoPdf));
    // Left out of needMeasurement, as are the reference spectra and the calibration history, so
    // these stay usable with both slots empty.
    AddItem(*analysis, kReportSettings, window, [](CTesseloDlg& w) { RunReportTemplateDialog(&w); });
    analysis->addSeparator();
    AddItem(*analysis, kReferences, window, [](CTesseloDlg& w) {
        CReferenceSpectraDlg dialog(&w);
        dialog.DoModal();
    });
    AddItem(*analysis, kCalibrationHistory, window, [](CTesseloDlg& w) {
        CCalibrationHistoryDlg history(&w);
        history.DoModal();
    });
    bar->insertMenu(before, analysis);

    // Must follow the last push_back: the list is copied here, and an entry added to it later
    // would never be greyed out.
    EnableWithMeasurements(window, needMeasurement);
    // Called before the separator and the quit entry are appended, so that quitting stays below
    // whatever this call appends to the file menu.
    AddExploreMenus(window, *file, analysis->menuAction());

    // Closing the window as its close box does, the preferences saved.
    file->addSeparator();
    AddItem(*file, kQuit, window, [](CTesseloDlg& w) {
        w.close();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void RunNuclideWindowDialog(CTesseloDlg& window)
{
    EnergyWindow windows[kNuclideLineCount];
    // A result of -1 does not stop the command: the user gets the message, and the dialog still
    // opens with what windows holds. The dialog is told of the damage before DoModal, while it can
    // still take it into account.
    const bool damaged = ReadWindowDef(workFolder, windows) == -1;
    if (damaged)
        platform::ShowMessageBox(&window, Translated("WindowDefFile", kWindowDefErrorMessage).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    CNuclideWindowDlg dialog(SlotOf(window, 1), SlotOf(window, 2), windows, &window);
    dialog.ShowWindowsOn({ window.m_pMainGraph, window.m_pLowZoom });
    if (damaged)
        dialog.SetWindowFileDamaged();
    dialog.DoModal();
    window.ShowMeasurementInfo(); // the sample details may have changed
}

void RunSampleDetailsDialog(CTesseloDlg& window)
{
    CSampleDetailsDlg dialog(SlotOf(window, 1), SlotOf(window, 2), &window);
    dialog.DoModal();
    // The panels are refreshed only after a save, as nothing they show has changed otherwise.
    if (dialog.Saved())
        window.ShowMeasurementInfo();
}
