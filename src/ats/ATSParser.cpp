/*
 * Reads the text of a measurement line by line into one record. Each line is matched against a
 * keyword table; a scalar keyword takes its value from the same line, while a block keyword
 * consumes the 512 lines after it from the same stream. Blocks pass through a local buffer before
 * they reach the record. Numbers are converted in the C locale, and integers are clamped to their
 * range.
 */
#include "ats/ATSInfo.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

// One read delivers at most 254 characters; a longer physical line arrives
// as several reads, each handled as a line of its own.
constexpr int kLineBufferSize = 255;

// The order must match kKeywords, since the index found there is used as the enum value.
// kKeywordCount is both the table size and the result for a line without a keyword.
enum Keyword {
    kAtomtexSpectrum, kDate, kRemark, kDuType, kTime, kBgndTime, kGeometry, kSerial,
    kWeight, kDoseRate, kTemperature, kECalibration, kBgndSpectr, kSpectr,
    kEffCalibration, kRCalibration, kKeywordCount
};

// Tested in this order; the first keyword that begins the line decides.
const char* const kKeywords[kKeywordCount] = {
    "ATOMTEXSPECTRUM = ", "DATE = ", "REMARK = ", "DU_TYPE = ", "TIME = ", "BGNDTIME = ",
    "GEOMETRY = ", "SERIAL = ", "WEIGHT = ", "DOSERATE = ", "TEMPERATURE = ",
    "ECALIBRATION = ", "BGNDSPECTR = ", "SPECTR = ", "EFFCALIBRATION = ", "RCALIBRATION = ",
};

// Removes at most two characters, enough for "\r\n". The second-last is tested first, using the
// length from before any change; an empty line is left alone.
void TrimLineEnd(char* line)
{
    const size_t n = std::strlen(line);
    auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    if (n >= 2 && isLineEnd(line[n - 2]))
        line[n - 2] = '\0';
    if (n >= 1 && isLineEnd(line[n - 1]))
        line[n - 1] = '\0';
}

// Cuts long text to fieldSize - 2 characters, so a 256-byte field holds at most 254 and its
// terminator. fieldSize must be at least 2.
void CopyValueString(char* destination, const char* source, size_t fieldSize)
{
    size_t n = std::strlen(source);
    if (n + 1 >= fieldSize)
        n = fieldSize - 2;
    std::memcpy(destination, source, n);
    destination[n] = '\0';
}

// Numbers in the file always use the C notation ("17.9"), whatever locale the
// desktop (and Qt, which adopts it) has set for the process.
locale_t CLocale()
{
    // Created on the first call and kept for the life of the process, so callers must not free it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// atoi's rule, saturating instead of overflowing.
std::int32_t IntegerValue(const char* text)
{
    // Conversion stops at the first character that does not fit: "12 s" gives 12, and text without
    // a leading number gives 0.
    const long value = strtol_l(text, nullptr, 10, CLocale());
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<std::int32_t>(value);
}

double RealValue(const char* text)
{
    return strtod_l(text, nullptr, CLocale()); // atof's rule
}

// Truncation toward zero; values beyond the int range saturate, NaN gives 0.
std::int32_t TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast because converting an out-of-range double to an
    // integer is undefined.
    if (value >= 2147483647.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return static_cast<std::int32_t>(value);
}

// Needs exactly 512 lines, one value each. The end of the file or a line that does not start with
// a digit fails the block, so a blank line, a leading space or a minus sign does too. On failure
// values may be partly overwritten.
int ReadValueBlock(FILE* stream, double values[kATSChannels])
{
    char line[kLineBufferSize];
    for (int k = 0; k < kATSChannels; ++k) {
        if (std::fgets(line, kLineBufferSize, stream) == nullptr)
            return -1;
        TrimLineEnd(line);
        if (!std::isdigit(static_cast<unsigned char>(line[0])))
            return -1;
        values[k] = RealValue(line);
    }
    return 0;
}

double Sum(const double values[kATSChannels])
{
    double sum = 0.0;
    for (int k = 0; k < kATSChannels; ++k)
        sum += values[k];
    return sum;
}

} // namespace

int GetATSInfo(FILE* stream, ATSInfo* info)
{
    if (stream == nullptr)
        return -1;
    // Fields whose keyword never appears stay zero or empty, and the two calibration sums start
    // from 0. loaded is not set here and stays 0.
    std::memset(info, 0, sizeof *info);

    size_t lengths[kKeywordCount];
    for (int i = 0; i < kKeywordCount; ++i) {
        lengths[i] = std::strlen(kKeywords[i]);
        std::printf("%20s %3d\n", kKeywords[i], static_cast<int>(lengths[i]));
    }

    std::rewind(stream);
    bool success = false;
    char line[kLineBufferSize];
    // A block that fails midway leaves its array in info untouched, though fields read from
    // earlier lines remain set after the -1.
    double block[kATSChannels];
    while (std::fgets(line, kLineBufferSize, stream) != nullptr) {
        TrimLineEnd(line);
        int keyword = 0;
        // The match is case-sensitive and starts at the first column, so "BGNDSPECTR = " is not
        // taken for "SPECTR = ".
        while (keyword < kKeywordCount && std::strncmp(line, kKeywords[keyword], lengths[keyword]) != 0)
            ++keyword;
        const char* value = line + (keyword < kKeywordCount ? lengths[keyword] : 0);

        switch (keyword) {
        case kAtomtexSpectrum: CopyValueString(info->atomtexSpectrum, value, kATSTextSize); break;
        case kDate: CopyValueString(info->date, value, kATSTextSize); break;
        case kRemark: CopyValueString(info->remark, value, kATSTextSize); break;
        case kDuType: CopyValueString(info->duType, value, kATSTextSize); break;
        case kTime: info->time = IntegerValue(value); break;
        case kBgndTime: info->bgndTime = IntegerValue(value); break;
        case kGeometry: info->geometry = IntegerValue(value); break;
        case kSerial: info->serial = IntegerValue(value); break;
        case kWeight: info->weight = RealValue(value); break;
        case kDoseRate: info->doseRate = RealValue(value); break;
        // Scaled before truncation to keep three decimals: "21.5" gives 21500.
        case kTemperature: info->temperatureMilli = TruncateToInt(RealValue(value) * 1000.0); break;
        case kECalibration:
            // The number on the keyword line is only stored; the block length stays 512 whatever
            // it says.
            info->eCalibrationHeader = IntegerValue(value);
            if (ReadValueBlock(stream, block) != 0)
                return -1;
            std::memcpy(info->eCalibration, block, sizeof block);
            success = true;
            break;
        case kBgndSpectr:
        case kSpectr:
            if (ReadValueBlock(stream, block) != 0)
                return -1;
            // A repeated spectrum block replaces the earlier one, whereas repeated calibration
            // blocks below add to their sum.
            std::memcpy(keyword == kSpectr ? info->spectr : info->bgndSpectr, block, sizeof block);
            success = true;
            break;
        case kEffCalibration:
        case kRCalibration:
            if (ReadValueBlock(stream, block) != 0)
                return -1;
            (keyword == kEffCalibration ? info->effCalibrationSum : info->rCalibrationSum) += Sum(block);
            success = true;
            break;
        default:
            break; // no keyword: ignored
        }
    }
    // Scalar lines alone do not count as success: a file with no block returns -1 even when its
    // date and weight were read.
    return success ? 0 : -1;
}
