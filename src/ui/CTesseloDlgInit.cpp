// The main window's initialisation, once its controls exist.
#include "ui/CTesseloDlg.h"

#include "graph/CGraphView.h"
#include "platform/StringResource.h"
#include "platform/WindowMenu.h"
#include "settings/PrefRecord.h"
#include "ui/AddedMenus.h"
#include "ui/SmallScreen.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr unsigned kAboutCommand = 0x10;
constexpr unsigned kPrefCommand = 0x20;

} // namespace

bool CTesseloDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    AddWindowMenuItems();
    AddExportAndAnalysis(*this);
    setWindowIcon(m_hIcon);

    // Measured before anything below can resize the window. InitialSize and LayoutControls both
    // work from this rectangle, so a later reading would falsify the smallest size and every
    // computed control position.
    m_rcInitialWindow = GetWindowRect();
    ApplyMinTrackSize();

    for (CGraphView* zoom : {m_pLowZoom, m_pPotassiumZoom}) {
        zoom->SetAxisLines(1, 0, 1);
        zoom->SetMargins(platform::Rect{5, 5, 5, 32}, 1);
    }

    // Recording has to come before placing: until the first rectangle has a width, LayoutControls
    // returns at once, and the controls would not follow the restored or maximised size.
    RecordLayout();
    PlaceFromPrefs();
    // The screen test takes the size at creation, not the one just restored, and can maximise the
    // window even when the record says it was not.
    if (prefRecord.zoomed != 0 || OpensMaximisedOn(InitialSize(), PrimaryScreenAvailableSize()))
        ShowMaximized();

    RefreshShiftControls();
    UpdateData(true);
    // Both slots may still be empty here; the panels are then blank and the graphs are set up
    // without curves.
    ShowMeasurementInfo();
    UpdateGraphs();
    return true;
}

// The about and preferences commands, each after a separator; a command
// whose text is empty is left out.
void CTesseloDlg::AddWindowMenuItems()
{
    platform::CMenu* menu = GetSystemMenu();
    if (menu == nullptr)
        return;
    const std::pair<int, unsigned> items[] = {{101, kAboutCommand}, {102, kPrefCommand}};
    for (const auto& [stringId, command] : items) {
        const std::string text = platform::LoadTranslatedString(stringId);
        if (text.empty())
            continue;
        menu->AppendSeparator();
        menu->AppendItem(command, text.c_str());
    }
}

void CTesseloDlg::RecordLayout()
{
    for (int i = 0; i < kLayoutControlCount; ++i) {
        m_rcLayout[i] = GetItemClientRect(kLayoutIds[i]);
        MoveDlgItem(kLayoutIds[i], m_rcLayout[i], true);
    }
}

// From the saved restored rectangle, or centred on the first start.
void CTesseloDlg::PlaceFromPrefs()
{
    const platform::Rect current = GetWindowRect();
    MoveWindow(PlaceMainWindow(prefRecord, QSize(current.Width(), current.Height()), PrimaryScreenSize(),
                               ScreenRects()));
    ShowOnTop();
}
