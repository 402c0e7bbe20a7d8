// The info panels and the shift read-outs.
#include "ui/CTesseloDlg.h"

#include "app/Folders.h"
#include "sample/SampleRegister.h"
#include "sample/SampleValues.h"
#include "ui/MeasurementInfoText.h"

#include <string>

// Each slot with its effective sample details: what was entered for its
// file shows in place of the file's own values (a damaged register, which
// the dialogs tell of, changes nothing here).
void CTesseloDlg::ShowMeasurementInfo()
{
    SampleRegister sampleRegister;
    std::string error;
    ReadSampleRegister(workFolder, sampleRegister, error);
    const auto info = [&sampleRegister](const Measurement& measurement, const std::string& sha256) {
        return MeasurementInfoText(
            EffectiveSampleValues(measurement, sampleRegister.Find(sha256), nullptr).measurement);
    };
    m_stInfo1.SetWindowText("");
    m_stInfo2.SetWindowText("");
    if (m_slot1)
        m_stInfo1.SetWindowText(info(*m_slot1, m_slot1Sha256).c_str());
    if (m_slot2)
        m_stInfo2.SetWindowText(info(*m_slot2, m_slot2Sha256).c_str());
}

// A disabled read-out still shows its shift, which applies again as soon as
// its check box is turned on.
void CTesseloDlg::RefreshShiftControls()
{
    m_stShift1.SetWindowText(std::to_string(m_nShift1).c_str());
    m_stShift2.SetWindowText(std::to_string(m_nShift2).c_str());
    m_spinShift1.EnableWindow(m_bShiftOn1 != 0);
    m_stShift1.EnableWindow(m_bShiftOn1 != 0);
    m_spinShift2.EnableWindow(m_bShiftOn2 != 0);
    m_stShift2.EnableWindow(m_bShiftOn2 != 0);
}
