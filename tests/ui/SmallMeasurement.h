// A measurement small enough to work its curves out by hand, stored straight
// into slot 1: energy k keV in channel k, so that sample i of the main graph
// is channel i's value (samples from 512 keV on stay 0). Measured 10 counts
// a channel with 1010 at 300 keV, background 20 with 420 at 100 keV;
// measuring time 100 s, background 200 s, so the background scaled to the
// measurement is half its counts.
#pragma once

#include "ui/CTesseloDlg.h"

inline void LoadSmallMeasurement(CTesseloDlg& dlg)
{
    constexpr int kChannels = 512;
    Measurement m;
    m.format = MeasurementFormat::Ats;
    m.foreground.liveTime = m.foreground.realTime = 100;
    m.foreground.counts.assign(kChannels, 10);
    m.foreground.calibration.table.resize(kChannels);
    for (int k = 0; k < kChannels; ++k)
        m.foreground.calibration.table[k] = k;
    m.foreground.counts[300] = 1010;
    m.background = Spectrum {};
    m.background->liveTime = m.background->realTime = 200;
    m.background->counts.assign(kChannels, 20);
    m.background->counts[100] = 420;
    m.background->calibration = m.foreground.calibration;
    m.ats = AtsDetails {};
    m.ats->time = 100;
    m.ats->bgndTime = 200;
    m.ats->eCalibrationHeader = kChannels;
    dlg.m_slot1 = std::move(m);
}
