// The main window's controls: their binding to the window's members and the
// handlers of the display controls.
#include "ui/CTesseloDlg.h"

#include "graph/CGraphView.h"
#include "platform/DataExchange.h"
#include "settings/PrefRecord.h"

#include <algorithm>

// The shift amounts are not exchanged here: OnDeltaPosShift changes them directly and
// RefreshShiftControls writes the read-outs. Where an id has both a control object and a value,
// the object is bound first. Radio is given only the first id of its group.
void CTesseloDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Control(1000, *m_pMainGraph);
    dx.Control(1002, *m_pLowZoom);
    dx.Control(1003, *m_pPotassiumZoom);
    dx.Control(1011, m_grpInfo1);
    dx.Control(1012, m_grpInfo2);
    dx.Control(1015, m_grpDisplay);
    dx.Control(1013, m_stInfo1);
    dx.Control(1014, m_stInfo2);
    dx.Control(1028, m_chkShiftOn1);
    dx.Control(1029, m_chkShiftOn2);
    dx.Control(1021, m_spinShift1);
    dx.Control(1022, m_spinShift2);
    dx.Control(1025, m_stShift1);
    dx.Control(1026, m_stShift2);
    dx.Control(1005, m_rdoMeasured);
    dx.Control(1006, m_rdoBackground);
    dx.Control(1007, m_rdoDifference);
    dx.Control(1008, m_chkAlwaysBg);
    dx.Control(1009, m_btnChooseFile1);
    dx.Control(1010, m_btnChooseFile2);
    dx.Check(1008, m_bAlwaysBg);
    dx.Radio(1005, m_nSpectrumKind);
    dx.Control(1016, m_chkShow1);
    dx.Control(1017, m_chkShow2);
    dx.Check(1016, m_bShow1);
    dx.Check(1017, m_bShow2);
    dx.Control(1018, m_rdoFilterOff);
    dx.Control(1019, m_rdoFilter5);
    dx.Control(1020, m_rdoFilter7);
    dx.Radio(1018, m_nFilterKind);
    dx.Control(1027, m_chkNormalizeScale);
    dx.Check(1028, m_bShiftOn1);
    dx.Check(1029, m_bShiftOn2);
    dx.Check(1027, m_bNormalizeScale);
    dx.Control(1030, m_chkMarkers);
    dx.Check(1030, m_bMarkers);
    dx.Control(1033, m_cmbYUnit);
    dx.ComboIndex(1033, m_nYUnit);
    dx.Control(1034, m_stYUnit);
    dx.Control(1035, m_grpSpectrumKind);
    dx.Control(1036, m_grpFilter);
    dx.Control(1037, m_chkGw);
    dx.Check(1037, m_bGw);
}

void CTesseloDlg::MapDisplayControls()
{
    // Each spin button hands over its own shift by reference, so one handler serves both slots.
    MapDeltaPos(1021, [this](int delta) { OnDeltaPosShift(m_nShift1, delta); });
    MapDeltaPos(1022, [this](int delta) { OnDeltaPosShift(m_nShift2, delta); });
    for (int id : {1028, 1029})
        MapClicked(id, [this] { OnShiftCheck(); });
    for (int id : {1005, 1006, 1007})
        MapClicked(id, [this] { OnSpectrumKindChange(); });
    for (int id : {1016, 1017, 1008, 1027, 1030, 1037, 1018, 1019, 1020})
        MapClicked(id, [this] { OnDisplayChange(); });
    MapSelChange(1033, [this] { OnDisplayChange(); });
    MapClicked(1009, [this] { OnChooseFile1(); });
    MapClicked(1010, [this] { OnChooseFile2(); });
}

// The right arrow proposes -1 and so moves the spectrum one channel up.
void CTesseloDlg::OnDeltaPosShift(int& shift, int delta)
{
    // With a shift of 3, a delta of -1 gives 4; at kMaxShift the same click leaves the shift
    // unchanged.
    shift = std::clamp(shift - delta, -kMaxShift, kMaxShift);
    SavePrefs();
    RefreshShiftControls();
    UpdateGraphs();
}

void CTesseloDlg::OnShiftCheck()
{
    // SavePrefs must come first: it reads the check boxes into m_bShiftOn1 and m_bShiftOn2, from
    // which RefreshShiftControls enables the spin buttons and read-outs. In the other order these
    // would follow the state before the click.
    SavePrefs();
    RefreshShiftControls();
    UpdateGraphs();
}

void CTesseloDlg::OnSpectrumKindChange()
{
    SavePrefs();
    UpdateGraphs();
    // Read once more, so that the members match what the controls show after the update.
    UpdateData(true);
}

void CTesseloDlg::OnDisplayChange()
{
    // Takes the clicked state into the members and the record, and writes the preference file at
    // every change, not just on closing.
    SavePrefs();
    UpdateGraphs();
}
