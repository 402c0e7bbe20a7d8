/*
 * Builds the info panel's text by filling one of two translated printf formats, one for
 * measurements with .ats details and one for all others. Everything is CP932 by the time it
 * reaches the format, so UTF-8 fields are converted first.
 */
#include "ui/MeasurementInfoText.h"

#include "measurement/TextEncoding.h"
#include "spectrum/NumberText.h"
#include "translation/TextLookup.h"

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

namespace {

// Translated under "MeasurementInfoText" with the same conversions in the
// same order.
constexpr char kAtsFormat[]
    = QT_TRANSLATE_NOOP("MeasurementInfoText", "%s 測定\n%s\n%s\n\n%s / %.1f [g]\n%d 秒測定\n%.1f 度");
constexpr char kOtherFormat[]
    = QT_TRANSLATE_NOOP("MeasurementInfoText", "%s 測定\n%s\n%s\n\n%s / %.1f [g]\n%s 秒測定\n");

template <typename... Values> std::string Formatted(const char* format, Values... values)
{
    // The first snprintf only measures and the second writes. The extra byte is for the
    // terminating NUL, which the returned string leaves out.
    const int length = std::snprintf(nullptr, 0, format, values...);
    if (length < 0)
        return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), format, values...);
    return std::string(text.data(), static_cast<size_t>(length));
}

} // namespace

std::string MeasurementInfoText(const Measurement& measurement)
{
    const Measurement& m = measurement;
    if (m.ats) {
        const AtsDetails& a = *m.ats;
        // Arguments must match kAtsFormat in order and type, since snprintf cannot check them. The
        // temperature is stored in thousandths: 23500 prints as 23.5.
        return Formatted(Translated("MeasurementInfoText", kAtsFormat).c_str(), Utf8ToCP932(a.date).c_str(),
            Utf8ToCP932(a.identifier).c_str(), Utf8ToCP932(m.sample).c_str(), ContainerText(a.geometryCode),
            m.weightGrams, a.time, a.temperatureMilli / 1000.0);
    }
    const std::string device = m.serial.empty() ? m.device : m.device + " " + m.serial;
    const std::string sample = m.remark.empty() ? m.sample : m.sample + " " + m.remark;
    // -1 is no container code, so this yields "(unknown)".
    const std::string geometry = m.geometry.empty() ? ContainerText(-1) : Utf8ToCP932(m.geometry);
    return Formatted(Translated("MeasurementInfoText", kOtherFormat).c_str(),
        Utf8ToCP932(m.foreground.start).c_str(), Utf8ToCP932(device).c_str(), Utf8ToCP932(sample).c_str(), geometry.c_str(), m.weightGrams,
        ShortestNumber(m.foreground.liveTime).c_str());
}
