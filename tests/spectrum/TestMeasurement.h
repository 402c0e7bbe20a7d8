// Measurements made up for the spectrum tests: an .ats measurement of 512
// channels, all zero, with a background, ready to be filled in.
#pragma once

#include "measurement/Measurement.h"

constexpr int kTestChannels = 512;

inline Measurement AtsMeasurement()
{
    Measurement m;
    m.format = MeasurementFormat::Ats;
    m.foreground.counts.assign(kTestChannels, 0.0);
    m.foreground.calibration.table.assign(kTestChannels, 0.0);
    m.background = Spectrum {};
    m.background->counts.assign(kTestChannels, 0.0);
    m.ats = AtsDetails {};
    m.ats->eCalibrationHeader = kTestChannels;
    return m;
}
