/*
 * Walks two names in step with one index each, comparing digit runs as numbers and other bytes one
 * at a time. The first difference decides; for sample2 and sample10 the runs have one and two
 * digits, so sample2 comes first.
 */
#include "ats/NaturalOrder.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// <0, 0 or >0 as the digit runs at a[i] and b[j] compare by value; both
// indexes move past their runs.
int CompareNumbers(const std::string& a, std::size_t& i, const std::string& b, std::size_t& j)
{
    // The last zero of a run stays, so "000" compares as "0" and not as an empty run, while "007"
    // starts at its 7.
    while (i < a.size() && a[i] == '0' && i + 1 < a.size() && IsDigit(a[i + 1]))
        ++i;
    while (j < b.size() && b[j] == '0' && j + 1 < b.size() && IsDigit(b[j + 1]))
        ++j;
    const std::size_t startA = i;
    const std::size_t startB = j;
    while (i < a.size() && IsDigit(a[i]))
        ++i;
    while (j < b.size() && IsDigit(b[j]))
        ++j;
    // Without leading zeros the longer run is the larger number.
    if (i - startA != j - startB)
        return i - startA < j - startB ? -1 : 1;
    return a.compare(startA, i - startA, b, startB, j - startB);
}

} // namespace

bool NaturalLess(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const int order = CompareNumbers(a, i, b, j);
            if (order != 0)
                return order < 0;
            continue;
        }
        // Unsigned, so that bytes above 0x7F sort after ASCII and not before it as negative
        // values.
        const auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiLower(b[j]));
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return j < b.size();
    // "a01" and "a1" get here, and "a01" comes first by its bytes.
    return a < b;
}
