// Texts of the report a lab gives its customer (CP932, as every program
// text), in the user interface's language: one form of date, and results
// stated with their expanded uncertainty and coverage factor.
#pragma once

#include "app/ProgramOptions.h"

#include <ctime>
#include <string>

// The local date and time of a moment, to the minute.
SamplingDate LocalDate(std::time_t moment);

// "2026年12月01日 08:30"; in English "2026-12-01 08:30", a form no reader
// takes for another date.
std::string ReportDateText(const SamplingDate& date);

// The same for an ISO 8601 time "YYYY-MM-DDThh:mm[:ss...]" as measurements
// give their start (seconds and zone dropped); false for other text.
bool ReportDateFromIso(const std::string& iso, std::string& text);

// value rounded to two significant digits, without an exponent: "0.93",
// "12", "1500".
std::string TwoDigitsText(double value);

// A detected activity: "94.8 ± 7.5 (k = 2)", the expanded uncertainty
// U = 2u rounded to two significant digits and the value to the same
// decimal place. Without a positive finite u, the value alone to two
// significant digits.
std::string MeasuredValueText(double value, double standardUncertainty);

// Not detected: "< 検出限界値 (0.93 Bq/kg)", in English "< 0.93 Bq/kg
// (detection limit)", the limit to two significant digits.
std::string NotDetectedText(double detectionLimit);
