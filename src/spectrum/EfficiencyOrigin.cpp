/*
 * Converts the record of how an efficiency was made to and from a run of "key=value" fields on one
 * line. ParseEfficiencyOrigin cuts the text at blanks and checks each value by its key, while
 * EfficiencyOriginText writes the same keys. Since blanks separate the fields, no value may hold
 * one: dates carry a "T" in its place and the login is escaped. A new field has to be added to
 * both directions and to the comparison.
 */
#include "spectrum/EfficiencyOrigin.h"

#include "measurement/StrictNumber.h"
#include "sample/FileDigest.h"
#include "sample/SampleEntry.h"
#include "spectrum/NumberText.h"

#include <cstdio>
#include <vector>

namespace {

// Control characters and the space would break up the field or the line, and "%" starts an escape.
// Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
bool NeedsEscape(unsigned char c) { return c <= 0x20 || c == 0x7F || c == '%'; }

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (!NeedsEscape(static_cast<unsigned char>(c))) {
            escaped += c;
            continue;
        }
        // Room for "%", two digits and the closing zero: a space becomes "%20".
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
        escaped += code;
    }
    return escaped;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reverses Escaped, taking hexadecimal digits of either case. An empty result counts as a failure,
// so a field "by=" without a login is refused.
bool Unescaped(std::string_view text, std::string& plain)
{
    plain.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        // An escape cut off by the end of the text is refused before its digits are looked at.
        if (i + 2 >= text.size())
            return false;
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return !plain.empty();
}

// "A:B" as two numbers.
bool NumberPair(std::string_view text, double& first, double& second)
{
    const std::size_t colon = text.find(':');
    return colon != std::string_view::npos && ParseNumber(text.substr(0, colon), first)
        && ParseNumber(text.substr(colon + 1), second);
}

// "YYYY-MM-DDTHH:MM", the date and time apart by a "T" so the field holds no blank.
bool DateField(std::string_view text, SamplingDate& date)
{
    if (text.size() != 16 || text[10] != 'T')
        return false;
    // ParseSamplingDate is given the form with a blank, so the "T" is swapped in a copy.
    std::string spaced(text);
    spaced[10] = ' ';
    return ParseSamplingDate(spaced, date);
}

std::string DateFieldText(const SamplingDate& date)
{
    std::string text = SamplingDateText(date);
    text[10] = 'T';
    return text;
}

// "YYYY-MM-DDTHH:MM:SS" into "YYYY-MM-DD HH:MM:SS".
bool MomentField(std::string_view text, std::string& moment)
{
    SamplingDate minute;
    if (text.size() != 19 || text[16] != ':' || !DateField(text.substr(0, 16), minute))
        return false;
    // The seconds are checked by hand, as DateField covers only the first 16 characters. 00 to 59
    // pass; 60 does not.
    const int tens = text[17] - '0', ones = text[18] - '0';
    if (tens < 0 || tens > 5 || ones < 0 || ones > 9)
        return false;
    moment = std::string(text);
    moment[10] = ' ';
    return true;
}

// Runs of blanks count as one separator and give no empty fields. The views point into text, which
// must outlive them.
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            fields.push_back(text.substr(start, i - start));
    }
    return fields;
}

} // namespace

bool operator==(const EfficiencyOrigin& a, const EfficiencyOrigin& b)
{
    // Two dates are equal when both are absent or when both give the same text.
    const auto sameDate = [](const std::optional<SamplingDate>& x, const std::optional<SamplingDate>& y) {
        return x.has_value() == y.has_value() && (!x || SamplingDateText(*x) == SamplingDateText(*y));
    };
    return a.window.low == b.window.low && a.window.high == b.window.high
        && a.referenceSha256 == b.referenceSha256 && a.certificateBq == b.certificateBq
        && a.certificateRelativeUncertainty == b.certificateRelativeUncertainty
        && sameDate(a.certified, b.certified) && a.login == b.login && a.saved == b.saved;
}

bool ParseEfficiencyOrigin(std::string_view fields, EfficiencyOrigin& origin)
{
    // Filled apart from origin, which stays untouched unless every field is accepted.
    EfficiencyOrigin read;
    bool window = false, reference = false, certificate = false, certified = false, by = false, saved = false;
    for (const std::string_view field : Fields(fields)) {
        // The first "=" ends the key, so a login may contain one itself: "by=a=b" gives "a=b".
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos)
            return false;
        const std::string_view key = field.substr(0, equals), value = field.substr(equals + 1);
        // Stays false when no branch applies, which refuses both an unknown key and the second
        // appearance of a known one.
        bool ok = false;
        if (key == "window" && !window) {
            window = true;
            // The window must have a width: "650:675" passes, "675:650" and "650:650" do not.
            ok = NumberPair(value, read.window.low, read.window.high) && read.window.low < read.window.high;
        } else if (key == "reference" && !reference) {
            reference = true;
            read.referenceSha256 = std::string(value);
            ok = IsSha256Hex(value);
        } else if (key == "certificate" && !certificate) {
            certificate = true;
            ok = NumberPair(value, read.certificateBq, read.certificateRelativeUncertainty)
                && read.certificateBq > 0 && read.certificateRelativeUncertainty >= 0;
        } else if (key == "certified" && !certified) {
            certified = true;
            SamplingDate date;
            ok = DateField(value, date);
            read.certified = date;
        } else if (key == "by" && !by) {
            by = true;
            ok = Unescaped(value, read.login);
        } else if (key == "saved" && !saved) {
            saved = true;
            ok = MomentField(value, read.saved);
        }
        if (!ok)
            return false;
    }
    // The reference digest and the certified date may be missing; the other four fields may not.
    // The fields may come in any order.
    if (!window || !certificate || !by || !saved)
        return false;
    origin = std::move(read);
    return true;
}

std::string EfficiencyOriginText(const EfficiencyOrigin& origin)
{
    std::string text
        = "window=" + ShortestNumber(origin.window.low) + ':' + ShortestNumber(origin.window.high);
    // An empty digest is left out altogether, because "reference=" with no value would be refused
    // on reading.
    if (!origin.referenceSha256.empty())
        text += " reference=" + origin.referenceSha256;
    text += " certificate=" + ShortestNumber(origin.certificateBq) + ':'
        + ShortestNumber(origin.certificateRelativeUncertainty);
    if (origin.certified)
        text += " certified=" + DateFieldText(*origin.certified);
    // The moment is kept with a blank between date and time, which would split the field;
    // MomentField turns the "T" back. The length check keeps the index within the string.
    std::string saved = origin.saved;
    if (saved.size() > 10)
        saved[10] = 'T';
    text += " by=" + Escaped(origin.login) + " saved=" + saved;
    return text;
}
