// Measurement files made up for the main window's tests: a header and the
// five blocks of calibrationHeader numbers (four without a background), in
// CP932 with CRLF line ends.
#pragma once

#include <cstdio>
#include <string>

struct AtsFile {
    const char* id = "VLM-0001";
    const char* date = "02/25/2012 11:40:59";
    const char* remark = "24時間換気口のフィルタ";
    int geometry = 0;
    double weight = 235.5;
    int time = 3600;
    int bgndTime = 3600; // 0: no background block
    const char* temperature = "17.9";
    int calibrationHeader = 512; // the number of channels in every block
    int risingChannels = 512; // the calibration falls after this many channels
    double peak = 400.0;      // counts on top of the continuum at 662 keV
    double continuum = 4000.0; // the measured continuum's height
};

inline bool WriteMeasurement(const std::string& path, const AtsFile& m)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "ATOMTEXSPECTRUM = %s\r\nDATE = %s\r\nREMARK = %s\r\n", m.id, m.date, m.remark);
    std::fprintf(file, "TIME = %d\r\nBGNDTIME = %d\r\nGEOMETRY = %d\r\nWEIGHT = %.1f\r\nTEMPERATURE = %s\r\n", m.time,
                 m.bgndTime, m.geometry, m.weight, m.temperature);
    std::fprintf(file, "ECALIBRATION = %d\r\n", m.calibrationHeader);
    for (int k = 0; k < m.calibrationHeader; ++k)
        std::fprintf(file, "%.2f\r\n", k < m.risingChannels ? 7.0 * k : 1.0);
    if (m.bgndTime > 0) {
        std::fprintf(file, "BGNDSPECTR = \r\n");
        for (int k = 0; k < m.calibrationHeader; ++k)
            std::fprintf(file, "%d\r\n", 2000 / (k + 10));
    }
    std::fprintf(file, "SPECTR = \r\n");
    for (int k = 0; k < m.calibrationHeader; ++k) {
        const double d = (7.0 * k - 662.0) / 20.0;
        std::fprintf(file, "%.0f\r\n", m.continuum / (k + 10) + m.peak / (1.0 + d * d));
    }
    for (const char* keyword : {"EFFCALIBRATION = ", "RCALIBRATION = "}) {
        std::fprintf(file, "%s\r\n", keyword);
        for (int k = 0; k < m.calibrationHeader; ++k)
            std::fputs("0\r\n", file);
    }
    return std::fclose(file) == 0;
}
