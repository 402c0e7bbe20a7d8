/*
 * Sets up the main window's state before its controls are initialised, and saves it when the
 * window is destroyed. The constructor fills the preference record, copies it into the members,
 * then creates the graphs that take their curve appearance from it.
 */
#include "ui/CTesseloDlg.h"

#include "app/Folders.h"
#include "graph/CGraphView.h"
#include "platform/ScaledPicture.h"
#include "settings/PrefRecord.h"
#include "ui/FolderNotices.h"
#include "ui/GraphPipeline.h"
#include "ui/LogoBitmap.h"

#include <QFile>

namespace {

// The application icon in the sizes that exist.
QIcon LoadApplicationIcon()
{
    QIcon icon;
    for (const char* path : {":/res/icon_32.png", ":/res/icon_16.png"}) {
        if (QFile::exists(QLatin1String(path)))
            icon.addFile(QLatin1String(path));
    }
    return icon;
}

CGraphView* NewGraph()
{
    auto* graph = new CGraphView();
    graph->SetPointMarks(0);
    return graph;
}

} // namespace

CTesseloDlg::CTesseloDlg(QWidget* parent)
    : platform::CDialog(102, parent)
    , m_hIcon(LoadApplicationIcon())
{
    // The defaults go in first, so the record is filled even when preparing the folders fails and
    // no file is read.
    SetPrefDefaults();
    const int prepared = PrepareFolders();
    ReportFolderPreparation(nullptr, prepared);
    if (prepared == 0) {
        ReadPrefFile(workFolder);
        BringPrefsIntoRange(prefRecord); // a damaged file must not reach the controls or graphs
    }
    ApplyPrefs();

    m_pMainGraph = NewGraph();
    m_pLowZoom = NewGraph();
    m_pPotassiumZoom = NewGraph();
    // Dereferences all three graphs, so it must follow their creation.
    HandCurveAppearanceToGraphs();

    logoBitmap = platform::LoadScaledPicture(QStringLiteral(":/res/logo.png")).toImage();

    MapDisplayControls();
}

CTesseloDlg::~CTesseloDlg()
{
    delete m_pMainGraph;
    delete m_pLowZoom;
    delete m_pPotassiumZoom;
}

void CTesseloDlg::HandCurveAppearanceToGraphs()
{
    for (CGraphView* graph : { m_pMainGraph, m_pLowZoom, m_pPotassiumZoom })
        ApplyCurveAppearance(*graph);
}

void CTesseloDlg::OnDestroy()
{
    SavePrefs();
}

void CTesseloDlg::OnSysCommand(unsigned id)
{
    // The low four bits are ignored: 0x13 counts as 0x10 and opens the about box.
    switch (id & 0xFFF0) {
    case 0x10:
        RunAboutBox();
        break;
    case 0x20:
        RunPrefDialog();
        break;
    default:
        platform::CDialog::OnSysCommand(id);
        break;
    }
}
