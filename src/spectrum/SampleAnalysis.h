// The whole analysis of one measurement: each line's peak count over its
// window, its activity per mass where an efficiency is known, and the sum of
// 134Cs (796 keV) and 137Cs against the general-food limit.
#pragma once

#include "spectrum/Activity.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/NuclideWindow.h"

#include <ctime>

constexpr double kFoodLimitBqPerKg = 100; // radiocaesium in general foods
constexpr double kScreeningLimitBqPerKg = 25; // detection limit a screening must reach

struct AnalysisSettings {
    EnergyWindow windows[kNuclideLineCount];
    const EfficiencyTable* efficiencies; // nullptr when the file is damaged
    bool decayCorrection; // activities at samplingTime rather than at the measurement
    std::time_t samplingTime;
};

// Why a line has no activity although its count may be valid.
enum class ActivityGap {
    None,
    NoEfficiencyFile, // the efficiency file is damaged
    NoEfficiency, // no entry for the container code and line
    WindowChanged, // the efficiency was made with another window than the line's
    NoMeasurementDate, // decay correction asked for, no readable start time
    NoWeight, // the measurement gives no weight of the sample
};

struct LineAnalysis {
    PeakCount count;
    ActivityGap gap;
    ActivityResult activity; // not valid when there is a gap
};

struct CesiumSum {
    bool valid; // both activities are valid
    double value, uncertainty; // Bq/kg; non-detected terms count as measured
    bool overLimit; // value > kFoodLimitBqPerKg
    bool limitMeetsScreening[2]; // 134Cs, 137Cs: a detection limit exists and is <= kScreeningLimitBqPerKg
};

struct SampleAnalysis {
    LineAnalysis lines[kNuclideLineCount];
    CesiumSum cesium;
};

// The measurement's container code for the efficiency table: the .ats GEOMETRY
// code, or a geometry that is a whole number; -1 otherwise.
int ContainerCode(const Measurement& measurement);

SampleAnalysis AnalyseSample(const Measurement& measurement, int shift, const AnalysisSettings& settings);

CesiumSum SumCesium(const ActivityResult& cesium134, const ActivityResult& cesium137);
