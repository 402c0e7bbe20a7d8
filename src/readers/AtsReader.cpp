/*
 * Recognises and parses a text format of keyword lines, some of which are followed by a block of
 * numbers, one per channel. Recognition goes by the file extension or by an identifier line near
 * the top. Reading decodes the bytes to UTF-8, splits them into lines and goes over them twice:
 * first to settle the channel count, which fixes the length of every block, then to collect fields
 * and blocks into a measurement. Helpers report trouble by storing a fault and returning false,
 * and the reader turns that into a failed result with its line number.
 */
#include "readers/AtsReader.h"

#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "readers/TextFields.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kIdentifierKey = "ATOMTEXSPECTRUM = ";

constexpr long long kDefaultChannels = 512; // without an ECALIBRATION line
// How far from the top the identifier line is looked for.
constexpr std::size_t kRecognitionBytes = 8192;

// The order matches kKeywords, entry for entry, and the block keywords come last: Read takes
// everything from kECalibration on to be followed by a block. kKeywordCount doubles as the answer
// for a line without a keyword.
enum Keyword {
    kAtomtexSpectrum,
    kDate,
    kRemark,
    kDuType,
    kTime,
    kBgndTime,
    kGeometry,
    kSerial,
    kWeight,
    kDoseRate,
    kTemperature,
    kECalibration,
    kBgndSpectr,
    kSpectr,
    kEffCalibration,
    kRCalibration,
    kKeywordCount
};

// Tested in this order at the start of each line; the first that matches
// decides, so "BGNDTIME = " never counts as "TIME = ".
constexpr std::array<std::string_view, kKeywordCount> kKeywords = {
    kIdentifierKey,
    "DATE = ",
    "REMARK = ",
    "DU_TYPE = ",
    "TIME = ",
    "BGNDTIME = ",
    "GEOMETRY = ",
    "SERIAL = ",
    "WEIGHT = ",
    "DOSERATE = ",
    "TEMPERATURE = ",
    "ECALIBRATION = ",
    "BGNDSPECTR = ",
    "SPECTR = ",
    "EFFCALIBRATION = ",
    "RCALIBRATION = ",
};

// Also catches a keyword added to the enum but not to the table, since the array's missing entry
// would be an empty view.
constexpr bool EveryKeywordBeginsWithACapital()
{
    for (std::string_view key : kKeywords)
        if (key.empty() || key[0] < 'A' || key[0] > 'Z')
            return false;
    return true;
}
static_assert(EveryKeywordBeginsWithACapital(), "KeywordOf passes over lines that begin otherwise");

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

int KeywordOf(std::string_view line)
{
    // Every keyword begins with a capital; most lines are numbers.
    if (line.empty() || line[0] < 'A' || line[0] > 'Z')
        return kKeywordCount;
    for (int k = 0; k < kKeywordCount; ++k)
        if (StartsWith(line, kKeywords[k]))
            return k;
    return kKeywordCount;
}

// Why a file is refused, in pieces: each before the offending text, or
// after the block's key and with the numbers it states.
constexpr char kNotInteger[] = QT_TRANSLATE_NOOP("AtsReader", "整数ではありません：");
constexpr char kOutOfRange[] = QT_TRANSLATE_NOOP("AtsReader", "値が範囲外です：");
constexpr char kNotNumber[] = QT_TRANSLATE_NOOP("AtsReader", "数値ではありません：");
constexpr char kChannelsDiffer[]
    = QT_TRANSLATE_NOOP("AtsReader", "ECALIBRATIONのチャネル数が前の行と違います：");
constexpr char kBlockEnds[]
    = QT_TRANSLATE_NOOP("AtsReader", "のブロックが%lld行で終わっています（ECALIBRATIONでは%lldチャネル）。");
constexpr char kBlockValue[] = QT_TRANSLATE_NOOP("AtsReader", "の値が数値ではありません：");
constexpr char kBlockNegative[] = QT_TRANSLATE_NOOP("AtsReader", "の計数が負です：");
constexpr char kBlockTooLong[]
    = QT_TRANSLATE_NOOP("AtsReader", "のブロックがECALIBRATIONの%lldチャネルより長く続いています。");
constexpr char kNoBlock[]
    = QT_TRANSLATE_NOOP("AtsReader", "チャネルごとの値のブロック（SPECTRなど）がありません。");
constexpr char kQuoteBefore[] = QT_TRANSLATE_NOOP("AtsReader", "「");
constexpr char kQuoteAfter[] = QT_TRANSLATE_NOOP("AtsReader", "」");
constexpr char kQuoteCutAfter[] = QT_TRANSLATE_NOOP("AtsReader", "…」");

std::string Text(const char* cp932) { return Translated("AtsReader", cp932); }

// The translated text itself is the format, so a translation must keep the same %lld conversions
// as the Japanese, matching the arguments.
template <typename... Values> std::string Formatted(const char* cp932, Values... values)
{
    char text[256];
    std::snprintf(text, sizeof text, Text(cp932).c_str(), values...);
    return text;
}

// A piece of the offending text for a message (CP932), cut to a readable length.
std::string Quoted(std::string_view utf8)
{
    constexpr std::size_t kShown = 40;
    std::string shown(utf8.substr(0, kShown));
    // Never cut a UTF-8 sequence in two.
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
        shown.pop_back();
    if (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0x80) != 0)
        shown.pop_back();
    return Text(kQuoteBefore) + Utf8ToCP932(shown)
        + Text(utf8.size() > shown.size() ? kQuoteCutAfter : kQuoteAfter);
}

// Drops the three characters " = " that end every key, so "SPECTR = " becomes "SPECTR".
std::string KeyName(int keyword)
{
    std::string_view key = kKeywords[keyword];
    return std::string(key.substr(0, key.size() - 3));
}

// "2012/05/01 14:32:10" or "05/01/2012 14:32:10" (optionally "2:32:10 PM")
// as "2012-05-01T14:32:10"; empty when the text is neither.
std::string IsoStart(std::string_view date)
{
    static const std::regex yearFirst(R"(\s*(\d{4})/(\d{1,2})/(\d{1,2})\s+(\d{1,2}):(\d{2}):(\d{2})\s*)");
    static const std::regex monthFirst(
        R"(\s*(\d{1,2})/(\d{1,2})/(\d{4})\s+(\d{1,2}):(\d{2}):(\d{2})(?:\s*([AaPp])[Mm])?\s*)");
    // Longer than any date and time; a bound also on the regex's recursion,
    // which a line of endless blanks would take beyond the stack.
    constexpr std::size_t kLongestDate = 64;
    std::string_view trimmed = date;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
        trimmed.remove_suffix(1);
    if (trimmed.size() > kLongestDate)
        return {};
    const std::string text(trimmed);
    std::smatch m;
    int year, month, day, hour, minute, second;
    // Cannot throw: groups 1 to 6 hold one to four digits in either pattern. It reads m by
    // reference, so it serves whichever pattern matched.
    const auto number = [&m](int i) { return std::stoi(m[i].str()); };
    if (std::regex_match(text, m, yearFirst)) {
        year = number(1), month = number(2), day = number(3);
    } else if (std::regex_match(text, m, monthFirst)) {
        month = number(1), day = number(2), year = number(3);
    } else {
        return {};
    }
    hour = number(4), minute = number(5), second = number(6);
    // Only monthFirst has a seventh group, so m.size() is 7 after yearFirst and 8 after
    // monthFirst; the group stays unmatched when no AM or PM is given.
    if (m.size() > 7 && m[7].matched) {
        if (hour < 1 || hour > 12)
            return {};
        const bool afternoon = std::toupper(static_cast<unsigned char>(m[7].str()[0])) == 'P';
        // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return {};
    char iso[64];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return iso;
}

// The lines are views into the text given to the constructor, which must stay alive until Read has
// returned.
class AtsText {
public:
    explicit AtsText(std::string_view utf8)
        : m_lines(SplitLines(utf8))
    {
    }

    ReadResult Read();

private:
    struct Fault {
        std::string reason;
        int line; // 1-based
    };

    // The lines of one block after its keyword line at index keywordLine.
    bool ReadBlock(std::size_t keywordLine, int keyword, std::vector<double>& values);
    bool ReadInteger(
        std::size_t index, std::string_view value, long long low, long long high, long long& out);
    bool ReadReal(std::size_t index, std::string_view value, double& out);
    // Returns false so that a check can end with "return Fail(...)"; the zero-based line index
    // becomes the one-based number that is reported.
    bool Fail(std::size_t index, std::string reason)
    {
        m_fault = { std::move(reason), static_cast<int>(index + 1) };
        return false;
    }
    bool FindChannelCount();

    std::vector<std::string_view> m_lines;
    long long m_channels = kDefaultChannels;
    Fault m_fault;
};

bool AtsText::ReadInteger(
    std::size_t index, std::string_view value, long long low, long long high, long long& out)
{
    if (!ParseInteger(value, out))
        return Fail(index, Text(kNotInteger) + Quoted(value));
    if (out < low || out > high)
        return Fail(index, Text(kOutOfRange) + Quoted(value));
    return true;
}

bool AtsText::ReadReal(std::size_t index, std::string_view value, double& out)
{
    return ParseNumber(value, out) || Fail(index, Text(kNotNumber) + Quoted(value));
}

// The block length is the ECALIBRATION line's channel count; every such
// line must state the same.
bool AtsText::FindChannelCount()
{
    // Kept apart from m_channels because the first line may differ from the default: 1024 replaces
    // 512, while a later 2048 is refused at its own line.
    bool found = false;
    // The whole text is scanned ahead because a SPECTR block may stand before the ECALIBRATION
    // line that gives its length.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (KeywordOf(m_lines[i]) != kECalibration)
            continue;
        long long count = 0;
        // At least 1 keeps a block from being empty, and kMaxChannels bounds the memory ReadBlock
        // takes.
        if (!ReadInteger(i, m_lines[i].substr(kKeywords[kECalibration].size()), 1,
                static_cast<long long>(kMaxChannels), count))
            return false;
        if (found && count != m_channels)
            return Fail(i, Text(kChannelsDiffer) + Quoted(m_lines[i]));
        m_channels = count;
        found = true;
    }
    return true;
}

bool AtsText::ReadBlock(std::size_t keywordLine, int keyword, std::vector<double>& values)
{
    const bool counts = keyword == kSpectr || keyword == kBgndSpectr;
    const std::string block = KeyName(keyword);
    // Replaces what an earlier block of the same key left, so a repeated SPECTR block wins over
    // the first.
    values.assign(static_cast<std::size_t>(m_channels), 0.0);
    for (long long k = 0; k < m_channels; ++k) {
        const std::size_t index = keywordLine + 1 + static_cast<std::size_t>(k);
        // Here k is the number of values already read: a keyword after 510 of 512 lines reports
        // 510 and 512. The block's own keyword line exists, so m_lines is not empty and size() - 1
        // cannot wrap.
        if (index >= m_lines.size() || KeywordOf(m_lines[index]) != kKeywordCount) {
            // At the end of the text the fault is named at its last line.
            return Fail(std::min(index, m_lines.size() - 1), block + Formatted(kBlockEnds, k, m_channels));
        }
        const std::string_view line = m_lines[index];
        double value = 0;
        if (!ParseNumber(line, value))
            return Fail(index, block + Text(kBlockValue) + Quoted(line));
        if (counts && value < 0)
            return Fail(index, block + Text(kBlockNegative) + Quoted(line));
        // Turns a negative zero, which does not count as below 0, into plain zero.
        values[static_cast<std::size_t>(k)] = value == 0 ? 0.0 : value;
    }
    // A number right after the block means the block is longer than stated.
    const std::size_t after = keywordLine + 1 + static_cast<std::size_t>(m_channels);
    double extra = 0;
    // With the keyword at index 20 and 512 channels the values fill 21 to 532 and this looks at
    // 533. A line that is no number, or the end of the text, is accepted.
    if (after < m_lines.size() && ParseNumber(m_lines[after], extra)) {
        return Fail(after, block + Formatted(kBlockTooLong, m_channels));
    }
    return true;
}

double Sum(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

// Truncation toward zero; beyond the int range the value saturates.
int TruncateToInt(double value)
{
    // Converting a double outside int's range is undefined, so both ends are caught before the
    // cast; 21500.9 gives 21500 and -0.5 gives 0.
    if (value >= 2147483647.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(value);
}

ReadResult AtsText::Read()
{
    if (!FindChannelCount())
        return ReadResult::Fail(m_fault.reason, m_fault.line);

    Measurement m;
    m.format = MeasurementFormat::Ats;
    AtsDetails details;
    // Stays 0 without an ECALIBRATION line, although blocks are then read with the default of 512
    // channels.
    details.eCalibrationHeader = 0;
    std::vector<double> calibration, spectrum, background, block;
    bool anyBlock = false, hasSpectrum = false, hasBackground = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string_view line = m_lines[i];
        const int keyword = KeywordOf(line);
        if (keyword == kKeywordCount)
            continue; // lines without a keyword are not read
        const std::string_view value = line.substr(kKeywords[keyword].size());
        long long integer = 0;
        double real = 0;
        bool ok = true;
        switch (keyword) {
        case kAtomtexSpectrum:
            details.identifier = value;
            break;
        case kDate:
            details.date = value;
            break;
        case kRemark:
            m.sample = value;
            break;
        case kDuType:
            m.device = value;
            break;
        case kSerial:
            m.serial = TrimBlanks(value);
            break;
        case kDoseRate:
            break; // shown nowhere
        case kTime:
        case kBgndTime:
            // The field is set even when the read fails; the check after the switch then discards
            // the whole measurement.
            ok = ReadInteger(i, value, 0, INT_MAX, integer);
            (keyword == kTime ? details.time : details.bgndTime) = static_cast<int>(integer);
            break;
        case kGeometry:
            ok = ReadInteger(i, value, INT_MIN, INT_MAX, integer);
            details.geometryCode = static_cast<int>(integer);
            m.geometry = TrimBlanks(value);
            break;
        case kWeight:
            ok = ReadReal(i, value, real);
            m.weightGrams = real;
            break;
        case kTemperature:
            ok = ReadReal(i, value, real);
            details.temperatureMilli = TruncateToInt(real * 1000.0);
            break;
        case kECalibration:
            // m_channels is this line's own count, as FindChannelCount has refused a text whose
            // lines disagree.
            details.eCalibrationHeader = static_cast<int>(m_channels);
            ok = ReadBlock(i, keyword, calibration);
            break;
        case kBgndSpectr:
            ok = ReadBlock(i, keyword, background);
            hasBackground = true;
            break;
        case kSpectr:
            ok = ReadBlock(i, keyword, spectrum);
            hasSpectrum = true;
            break;
        case kEffCalibration:
        case kRCalibration:
            // Only the sum of such a block is kept, and repeated blocks add up, unlike the other
            // fields, where the last line wins.
            ok = ReadBlock(i, keyword, block);
            (keyword == kEffCalibration ? details.effCalibrationSum : details.rCalibrationSum) += Sum(block);
            break;
        }
        if (!ok)
            return ReadResult::Fail(m_fault.reason, m_fault.line);
        // Relies on the enum's order. Moves i to the block's last line, from 20 to 532 with 512
        // channels, and the loop's own step goes on to 533. Nothing is missed, because ReadBlock
        // refuses a keyword inside a block.
        if (keyword >= kECalibration) {
            anyBlock = true;
            i += static_cast<std::size_t>(m_channels);
        }
    }
    // Any block will do, even a calibration alone; the counts are then empty. No single line is at
    // fault, so none is named.
    if (!anyBlock)
        return ReadResult::Fail(Text(kNoBlock));

    m.foreground.counts = hasSpectrum ? std::move(spectrum) : std::vector<double>();
    // Copied, not moved, because the background takes the same table below.
    m.foreground.calibration.table = calibration;
    m.foreground.liveTime = m.foreground.realTime = details.time;
    m.foreground.start = IsoStart(details.date);
    if (hasBackground) {
        Spectrum b;
        b.counts = std::move(background);
        b.calibration.table = std::move(calibration);
        b.liveTime = b.realTime = details.bgndTime;
        m.background = std::move(b);
    }
    // Moved last, because the times and the date are still read from details above.
    m.ats = std::move(details);
    return ReadResult::Ok(std::move(m));
}

bool HasAtsExtension(std::string_view fileName)
{
    // With the folder part removed, a dot in a folder's name cannot pass for the extension's.
    const std::size_t slash = fileName.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    // Only the first three characters count, in either case: "a.ATS" and "a.ats1" match, "a.at"
    // does not.
    if (extension.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(extension[i])) != "ats"[i])
            return false;
    return true;
}

} // namespace

bool IsAts(std::string_view bytes, std::string_view fileName)
{
    if (HasAtsExtension(fileName))
        return true;
    // UTF-16 needs decoding; Shift-JIS and UTF-8 keep ASCII as it is.
    const std::string_view top = bytes.substr(0, kRecognitionBytes);
    const std::string decoded = HasUtf16Mark(top) ? DecodeToUtf8(top, "UTF-8") : std::string(top);
    std::string_view text = decoded;
    // The byte order mark would otherwise hide an identifier on the first line, as the key must
    // stand at the line's start.
    if (StartsWith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);
    for (const std::string_view line : SplitLines(text))
        if (StartsWith(line, kIdentifierKey))
            return true;
    return false;
}

// The decoded text is a temporary that lives until ReadAtsText has returned, which covers the
// views AtsText holds into it.
ReadResult ReadAts(std::string_view bytes) { return ReadAtsText(DecodeToUtf8(bytes, "CP932")); }

ReadResult ReadAtsText(std::string_view utf8) { return AtsText(utf8).Read(); }
