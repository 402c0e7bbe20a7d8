/*
 * Builds report numbers from a pattern, a date and a counter file that several programs may share.
 * The pattern is first tried with the number 1, so a bad one is refused before the counter moves;
 * then a number is taken under a lock, and the pattern is filled again with it. The file holds the
 * next number to give out and is advanced before the caller receives one, so a failure in between
 * leaves a gap rather than a duplicate.
 */
#include "report/ReportNumber.h"

#include "ats/ConversionLock.h"
#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "translation/TextLookup.h"

#include <chrono>
#include <climits>
#include <cstdio>

namespace {

// Beside the counter, which its safe replace renames away: the lock must
// stay on one file.
constexpr char kLockName[] = ".ReportCounter.lock";
constexpr std::chrono::seconds kLockWait { 10 };

constexpr char kNotAPattern[]
    = QT_TRANSLATE_NOOP("ReportNumber", "report_number が {n...} を含むパターンではありません");
// After the counter's name.
constexpr char kCounterUnusable[]
    = QT_TRANSLATE_NOOP("ReportNumber", " が正の整数ではないか、ロックできないか、書き込めません");

std::string Text(const char* cp932) { return CP932ToUtf8(Translated("ReportNumber", cp932)); }

// The width comes from digits through the "*": 7 with 4 digits gives "0007", while 12345 with 4
// digits stays "12345".
std::string Padded(long long value, int digits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", digits, value);
    return text;
}

} // namespace

bool FormatReportNumber(
    const std::string& pattern, long long number, int year, int month, int day, std::string& text)
{
    // Filled aside, so that text keeps its old value when the pattern is refused.
    std::string filled;
    bool numbered = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '{') {
            filled += pattern[i++];
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string::npos)
            return false;
        // For "{nnnn}" at i = 0, close is 5 and the name is the 4 characters from index 1.
        const std::string name = pattern.substr(i + 1, close - i - 1);
        if (name == "yyyy") {
            filled += Padded(year, 4);
        } else if (name == "yy") {
            // 2026 gives "26", and 2005 gives "05" through the padding.
            filled += Padded(year % 100, 2);
        } else if (name == "mm") {
            filled += Padded(month, 2);
        } else if (name == "dd") {
            filled += Padded(day, 2);
        } else if (!name.empty() && name.find_first_not_of('n') == std::string::npos) {
            // The name is a non-empty run of n here. Without the test for empty, "{}" would pass
            // as a number, since find_first_not_of finds nothing in an empty string.
            filled += Padded(number, static_cast<int>(name.size()));
            numbered = true;
        } else {
            return false;
        }
        i = close + 1;
    }
    if (!numbered)
        return false;
    text = std::move(filled);
    return true;
}

bool TakeReportNumber(const std::string& workFolder, long long& number)
{
    ConversionLock lock;
    // The deadline is on the steady clock, so setting the system time does not change the wait.
    if (!lock.Acquire(workFolder + kLockName, std::chrono::steady_clock::now() + kLockWait))
        return false;
    const std::string counter = workFolder + kReportCounterName;
    std::string bytes;
    const int read = ReadWholeSettingsFile(counter, bytes);
    // Kept when there is no counter file yet, which makes the first number 1.
    long long next = 1;
    // LLONG_MAX is refused because next + 1 below would overflow.
    if (read == -1 || (read == 0 && (!ParseInteger(bytes, next) || next < 1 || next == LLONG_MAX)))
        return false;
    const std::string after = std::to_string(next + 1) + "\n";
    if (!ReplaceFileContents(counter, after.data(), after.size()))
        return false;
    number = next;
    return true;
}

bool NextReportNumber(const std::string& workFolder, const std::string& pattern, int year, int month,
    int day, std::string& text, std::string& error)
{
    std::string trial;
    if (!FormatReportNumber(pattern, 1, year, month, day, trial)) {
        error = Text(kNotAPattern);
        return false;
    }
    long long number = 0;
    if (!TakeReportNumber(workFolder, number)) {
        error = kReportCounterName + Text(kCounterUnusable);
        return false;
    }
    // The trial passed with the same pattern, and the number's value does not decide acceptance,
    // so this succeeds.
    return FormatReportNumber(pattern, number, year, month, day, text);
}
