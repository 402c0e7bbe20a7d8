// The main window's layout at every size change, and its smallest size.
#include "ui/CTesseloDlg.h"

#include "ui/SmallScreen.h"

void CTesseloDlg::OnSize(platform::SizeType type, int, int)
{
    // Sizes during creation come before the window is shown, and a minimised
    // window shows nothing; restoring lays everything out again.
    if (isVisible() && type != platform::SizeType::Minimized)
        LayoutControls();
}

// Always from the recorded rectangles, never from the previous layout, so
// that maximising and restoring give back the same places.
void CTesseloDlg::LayoutControls()
{
    if (m_rcLayout[0].Width() == 0)
        return; // nothing recorded yet
    const platform::Rect window = GetWindowRect();
    platform::Rect placed[kLayoutRects];
    ComputeMainLayout(m_rcLayout, window.Width() - m_rcInitialWindow.Width(),
                      window.Height() - m_rcInitialWindow.Height(), placed);
    for (int i = 0; i < kLayoutControlCount; ++i)
        MoveDlgItem(kLayoutIds[i], placed[i], true);
    Invalidate();
}

// The window cannot be dragged smaller than its outer size when it was
// created from its template, nor than the screen's free area where that is
// smaller.
void CTesseloDlg::ApplyMinTrackSize()
{
    const QSize minimum = MinimumOnScreen(InitialSize(), PrimaryScreenAvailableSize());
    SetMinTrackSize(minimum.width(), minimum.height());
}

QSize CTesseloDlg::InitialSize() const
{
    return QSize(m_rcInitialWindow.Width(), m_rcInitialWindow.Height());
}
