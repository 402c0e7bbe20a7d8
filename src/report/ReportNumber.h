// Report numbers: a pattern such as "R-{yyyy}-{nnnn}" filled with the
// report's date and the next number of "ReportCounter.txt" in the work
// folder.
#pragma once

#include <string>

inline constexpr char kReportCounterName[] = "ReportCounter.txt";

// Fills {yyyy}, {yy}, {mm} and {dd} with the date and {n...} with number,
// zero-padded to as many digits as there are n (more when it needs them).
// false for an unknown or unclosed placeholder, or a pattern without {n...}.
bool FormatReportNumber(
    const std::string& pattern, long long number, int year, int month, int day, std::string& text);

// Takes the next number from workFolder's counter (workFolder ends with a
// separator; no counter yet: 1) and stores the one after it, under a lock so
// that two programs never take the same number. false, taking none, when
// the counter holds anything but a positive whole number, or cannot be
// locked or written.
bool TakeReportNumber(const std::string& workFolder, long long& number);

// The text of the next report number: pattern filled with date and a number
// taken from workFolder's counter. A pattern that FormatReportNumber refuses
// takes no number. false with the reason in error (UTF-8, in the user
// interface's language).
bool NextReportNumber(const std::string& workFolder, const std::string& pattern, int year, int month,
    int day, std::string& text, std::string& error);
