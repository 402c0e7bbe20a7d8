// Between the window's members and the preference record.
#include "ui/CTesseloDlg.h"

#include "app/Folders.h"
#include "platform/ModalSeam.h"
#include "settings/PrefRecord.h"

#include <algorithm>
#include <cstdint>

// Byte fields are sign-extended, so a stored 0xFF comes back as -1.
void CTesseloDlg::ApplyPrefs()
{
    m_bShiftOn1 = prefRecord.shiftOn1;
    m_bShiftOn2 = prefRecord.shiftOn2;
    m_nShift1 = prefRecord.shift1;
    m_nShift2 = prefRecord.shift2;
    m_bShow1 = prefRecord.show1;
    m_bShow2 = prefRecord.show2;
    m_nSpectrumKind = prefRecord.spectrumKind;
    m_bAlwaysBg = prefRecord.alwaysBg;
    m_bNormalizeScale = prefRecord.normalizeScale;
    m_nFilterKind = prefRecord.filterKind;
    m_bMarkers = prefRecord.markers;
    m_nYUnit = prefRecord.yUnit;
    m_bGw = prefRecord.gw;
}

// Check boxes and the unit selection are kept as their low byte.
void CTesseloDlg::SavePrefs()
{
    UpdateData(true);
    prefRecord.shiftOn1 = static_cast<std::int8_t>(m_bShiftOn1);
    prefRecord.shiftOn2 = static_cast<std::int8_t>(m_bShiftOn2);
    prefRecord.shift1 = m_nShift1;
    prefRecord.shift2 = m_nShift2;
    prefRecord.show1 = static_cast<std::int8_t>(m_bShow1);
    prefRecord.show2 = static_cast<std::int8_t>(m_bShow2);
    prefRecord.spectrumKind = m_nSpectrumKind;
    prefRecord.alwaysBg = static_cast<std::int8_t>(m_bAlwaysBg);
    prefRecord.normalizeScale = static_cast<std::int8_t>(m_bNormalizeScale);
    prefRecord.filterKind = m_nFilterKind;
    prefRecord.markers = static_cast<std::int8_t>(m_bMarkers);
    prefRecord.yUnit = static_cast<std::int8_t>(m_nYUnit);
    prefRecord.gw = static_cast<std::int8_t>(m_bGw);

    // Coordinates off the screen's left or top edge are saved as 0.
    const platform::Rect restored = GetRestoredRect();
    prefRecord.normalLeft = std::max(restored.left, 0);
    prefRecord.normalTop = std::max(restored.top, 0);
    prefRecord.normalRight = std::max(restored.right, 0);
    prefRecord.normalBottom = std::max(restored.bottom, 0);
    prefRecord.zoomed = IsZoomed() ? 1 : 0;

    if (WritePrefFile(workFolder) != 0)
        platform::ShowMessageBox(this, Translated("PrefRecord", kPrefWriteFailedMessage).c_str(),
                                 platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}
