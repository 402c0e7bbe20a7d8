// One measurement as read from an ".ats" file of the AT1320A monitor.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kATSChannels = 512;
constexpr int kATSTextSize = 256;

struct ATSInfo {
    std::int8_t loaded;                 // 1 once the record is stored in a slot
    char atomtexSpectrum[kATSTextSize]; // identifier of the spectrum
    char remark[kATSTextSize];
    char date[kATSTextSize];
    char duType[kATSTextSize];
    std::int32_t time;                  // measuring time of the spectrum, s
    std::int32_t bgndTime;              // measuring time of the background, s
    std::int32_t geometry;              // container code: 0 1000 ml, 1 500 ml, 2 100 ml
    double weight;                      // sample weight, g
    double doseRate;
    std::int32_t serial;
    std::int32_t temperatureMilli;      // thousandths of a degree
    std::int32_t eCalibrationHeader;    // 512 in files of the known kind
    double eCalibration[kATSChannels];  // energy of each channel, keV
    double bgndSpectr[kATSChannels];    // background counts per channel
    double spectr[kATSChannels];        // measured counts per channel
    double effCalibrationSum;
    double rCalibrationSum;
};

// Fills info from the text in stream (rewound first). 0 when at least one
// block was read and none failed, -1 otherwise; without a stream the record
// is left untouched.
int GetATSInfo(FILE* stream, ATSInfo* info);
