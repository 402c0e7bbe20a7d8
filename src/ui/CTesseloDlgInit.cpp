// The main window's initialisation, once its controls exist.
#include "ui/CTesseloDlg.h"

#include "graph/CGraphView.h"
#include "platform/StringResource.h"
#include "platform/WindowMenu.h"
#include "settings/PrefRecord.h"
#include "ui/AddedMenus.h"

#include <algorithm>

namespace {

constexpr unsigned kAboutCommand = 0x10;
constexpr unsigned kPrefCommand = 0x20;

// Nothing saved yet in the restored rectangle.
constexpr int kNoPlacement = -32000;

} // namespace

bool CTesseloDlg::OnInitDialog()
{
    platform::CDialog::OnInitDialog();
    AddWindowMenuItems();
    AddExportAndAnalysis(*this);
    setWindowIcon(m_hIcon);

    m_rcInitialWindow = GetWindowRect();
    ApplyMinTrackSize();

    for (CGraphView* zoom : {m_pLowZoom, m_pPotassiumZoom}) {
        zoom->SetAxisLines(1, 0, 1);
        zoom->SetMargins(platform::Rect{5, 5, 5, 32}, 1);
    }

    RecordLayout();
    PlaceFromPrefs();
    if (prefRecord.zoomed != 0)
        ShowMaximized();

    RefreshShiftControls();
    UpdateData(true);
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
        const char* text = platform::LoadResourceString(stringId);
        if (*text == '\0')
            continue;
        menu->AppendSeparator();
        menu->AppendItem(command, text);
    }
}

void CTesseloDlg::RecordLayout()
{
    for (int i = 0; i < kLayoutControlCount; ++i) {
        m_rcLayout[i] = GetItemClientRect(kLayoutIds[i]);
        MoveDlgItem(kLayoutIds[i], m_rcLayout[i], true);
    }
}

// Centred at the template size on the first start; later at the saved
// restored rectangle, pulled back inside where it would stick out past the
// screen's right or bottom edge.
void CTesseloDlg::PlaceFromPrefs()
{
    const QSize screen = PrimaryScreenSize();
    int left, top, width, height;
    if (prefRecord.normalLeft == kNoPlacement) {
        const platform::Rect current = GetWindowRect();
        width = current.Width();
        height = current.Height();
        const int right = (width + screen.width()) / 2;
        const int bottom = (height + screen.height()) / 2;
        left = right - width;
        top = bottom - height;
    } else {
        width = prefRecord.normalRight - prefRecord.normalLeft;
        height = prefRecord.normalBottom - prefRecord.normalTop;
        left = std::min(prefRecord.normalLeft, screen.width() - width);
        top = std::min(prefRecord.normalTop, screen.height() - height);
    }
    MoveWindow(platform::Rect{left, top, left + width, top + height});
    ShowOnTop();
}
