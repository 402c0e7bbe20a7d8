#include "ui/AddedMenus.h"

#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "platform/WindowMenu.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CNuclideWindowDlg.h"
#include "ui/CTesseloDlg.h"
#include "ui/ExploreMenus.h"
#include "ui/GraphExport.h"
#include "ui/GraphReadOut.h"
#include "ui/ReportCommand.h"

#include <QMenu>
#include <QMenuBar>

namespace {

constexpr char kFileMenu[] = "ファイル(&F)";
constexpr char kSavePicture[] = "グラフを画像で保存...";
constexpr char kSaveCsv[] = "表示中のスペクトルをCSVで保存...";
constexpr char kAnalysisMenu[] = "解析(&A)";
constexpr char kNuclideWindows[] = "核種ウィンドウの計数...";
constexpr char kSaveReport[] = "報告書をPDFで保存...";

void AddItem(QMenu& menu, const char* text, CTesseloDlg& window, void (*command)(CTesseloDlg&))
{
    QObject::connect(menu.addAction(platform::FromCP932(text)), &QAction::triggered, &window,
        [&window, command] { command(window); });
}

} // namespace

void AddExportAndAnalysis(CTesseloDlg& window)
{
    new GraphReadOut(window, { window.m_pMainGraph, window.m_pLowZoom, window.m_pPotassiumZoom });

    platform::CMenu* windowMenu = window.GetSystemMenu();
    if (windowMenu == nullptr)
        return;
    auto* bar = qobject_cast<QMenuBar*>(windowMenu->Menu()->parentWidget());
    if (bar == nullptr)
        return;
    QAction* before = windowMenu->Menu()->menuAction();

    auto* file = new QMenu(platform::FromCP932(kFileMenu), bar);
    AddItem(*file, kSavePicture, window, SaveGraphsPicture);
    AddItem(*file, kSaveCsv, window, SaveDisplayedSpectra);
    bar->insertMenu(before, file);

    auto* analysis = new QMenu(platform::FromCP932(kAnalysisMenu), bar);
    AddItem(*analysis, kNuclideWindows, window, RunNuclideWindowDialog);
    AddItem(*analysis, kSaveReport, window, SaveReportPdf);
    bar->insertMenu(before, analysis);

    AddExploreMenus(window, *file, analysis->menuAction());
}

void RunNuclideWindowDialog(CTesseloDlg& window)
{
    EnergyWindow windows[kNuclideLineCount];
    const bool damaged = ReadWindowDef(windows) == -1;
    if (damaged)
        platform::ShowMessageBox(
            &window, kWindowDefErrorMessage, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    const auto shiftOf = [](int on, int shift) { return on ? shift : 0; };
    CNuclideWindowDlg dialog(
        { &window.m_slot1, shiftOf(window.m_bShiftOn1, window.m_nShift1), window.m_slot1FileName },
        { &window.m_slot2, shiftOf(window.m_bShiftOn2, window.m_nShift2), window.m_slot2FileName },
        window.m_nChannels, windows, &window);
    dialog.ShowWindowsOn({ window.m_pMainGraph, window.m_pLowZoom });
    if (damaged)
        dialog.SetWindowFileDamaged();
    dialog.DoModal();
}
