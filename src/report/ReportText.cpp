#include "report/ReportText.h"

#include "translation/TextLookup.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kDateFormat[] = QT_TRANSLATE_NOOP("ReportText", "%04d年%02d月%02d日 %02d:%02d");
constexpr char kNotDetectedFormat[] = QT_TRANSLATE_NOOP("ReportText", "< 検出限界値 (%s Bq/kg)");

// The decimal place (negative: left of the point) of the second significant
// digit of positive x once rounded there: 7.46 -> 1, 9.96 -> 0, 567 -> -1.
int SecondDigitPlace(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", x);
    return 1 - std::atoi(std::strchr(text, 'e') + 1);
}

// x rounded to that decimal place, written without an exponent; a value
// that rounds to zero has no sign.
std::string RoundedText(double x, int place)
{
    char text[512]; // room for any double without an exponent
    if (place >= 0) {
        std::snprintf(text, sizeof text, "%.*f", place, x);
    } else {
        const double scale = std::pow(10.0, -place);
        std::snprintf(text, sizeof text, "%.0f", std::round(x / scale) * scale);
    }
    const bool zero = std::strspn(text, "-0.") == std::strlen(text);
    return zero && text[0] == '-' ? text + 1 : text;
}

} // namespace

SamplingDate LocalDate(std::time_t moment)
{
    std::tm local {};
    localtime_r(&moment, &local);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min };
}

std::string ReportDateText(const SamplingDate& date)
{
    char text[128];
    std::snprintf(text, sizeof text, Translated("ReportText", kDateFormat).c_str(), date.year, date.month,
        date.day, date.hour, date.minute);
    return text;
}

bool ReportDateFromIso(const std::string& iso, std::string& text)
{
    if (iso.size() < 16 || iso[10] != 'T')
        return false;
    SamplingDate date;
    if (!ParseSamplingDate(iso.substr(0, 10) + " " + iso.substr(11, 5), date))
        return false;
    if (iso.size() > 16 && iso[16] != ':')
        return false;
    text = ReportDateText(date);
    return true;
}

std::string TwoDigitsText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return RoundedText(value, 0);
    return RoundedText(value, SecondDigitPlace(std::fabs(value)));
}

std::string MeasuredValueText(double value, double standardUncertainty)
{
    const double expanded = 2 * standardUncertainty;
    if (!(expanded > 0) || !std::isfinite(expanded))
        return TwoDigitsText(value);
    const int place = SecondDigitPlace(expanded);
    return RoundedText(value, place) + " ± " + RoundedText(expanded, place) + " (k = 2)";
}

std::string NotDetectedText(double detectionLimit)
{
    char text[640]; // room for the longest number TwoDigitsText writes
    std::snprintf(text, sizeof text, Translated("ReportText", kNotDetectedFormat).c_str(),
        TwoDigitsText(detectionLimit).c_str());
    return text;
}
