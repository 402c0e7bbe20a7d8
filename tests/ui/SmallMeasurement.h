// A measurement small enough to work its curves out by hand, stored straight
// into slot 1: energy k keV in channel k, so that sample i of the main graph
// is channel i's value (samples from 512 keV on stay 0). Measured 10 counts
// a channel with 1010 at 300 keV, background 20 with 420 at 100 keV;
// measuring time 100 s, background 200 s, so the background scaled to the
// measurement is half its counts.
#pragma once

#include "ui/CTesseloDlg.h"

#include <cstring>

inline void LoadSmallMeasurement(CTesseloDlg& dlg)
{
    ATSInfo& slot = dlg.m_slot1;
    std::memset(&slot, 0, sizeof slot);
    slot.loaded = 1;
    slot.time = 100;
    slot.bgndTime = 200;
    for (int k = 0; k < kATSChannels; ++k) {
        slot.eCalibration[k] = k;
        slot.spectr[k] = 10;
        slot.bgndSpectr[k] = 20;
    }
    slot.spectr[300] = 1010;
    slot.bgndSpectr[100] = 420;
    dlg.m_nChannels = kATSChannels;
}
