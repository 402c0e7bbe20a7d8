#include "ui/MeasurementInfoText.h"

#include <cstdio>
#include <vector>

const char* ContainerText(int geometry)
{
    switch (geometry) {
    case 0:
        return "1000 [ml]";
    case 1:
        return " 500 [ml]";
    case 2:
        return " 100 [ml]";
    default:
        return "(unknown)";
    }
}

std::string MeasurementInfoText(const ATSInfo& record)
{
    static const char kFormat[] = "%s 測定\n%s\n%s\n\n%s / %.1f [g]\n%d 秒測定\n%.1f 度";
    const double temperature = record.temperatureMilli / 1000.0;
    const int length = std::snprintf(nullptr, 0, kFormat, record.date, record.atomtexSpectrum, record.remark,
                                     ContainerText(record.geometry), record.weight, record.time, temperature);
    if (length < 0)
        return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), kFormat, record.date, record.atomtexSpectrum, record.remark,
                  ContainerText(record.geometry), record.weight, record.time, temperature);
    return std::string(text.data(), static_cast<size_t>(length));
}
