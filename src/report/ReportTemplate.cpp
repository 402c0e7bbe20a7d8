/*
 * Reads and writes a lab's report template as "key=value" lines. One table ties each key to its
 * member of ReportTemplate, and both the parser and the writer run on it, so a new field needs a
 * member and one row. The parser fills a fresh object and hands it over after the last line, so a
 * damaged file leaves the caller's template as it was. Saving renders the whole text first and
 * then replaces the file.
 */
#include "report/ReportTemplate.h"

#include "measurement/TextEncoding.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Used as a snprintf format with one int, so a translation must keep exactly one %d.
constexpr char kLine[] = QT_TRANSLATE_NOOP("ReportTemplate", "%d行目：");
constexpr char kNoKeyValue[] = QT_TRANSLATE_NOOP("ReportTemplate", "「key=value」の形ではありません");
// Joined around the key by concatenation, so a "%" in a key from the file is not taken for a
// format.
constexpr char kUnknownKeyBefore[] = QT_TRANSLATE_NOOP("ReportTemplate", "知らないキー「");
constexpr char kUnknownKeyAfter[] = QT_TRANSLATE_NOOP("ReportTemplate", "」です");
constexpr char kKeyBefore[] = QT_TRANSLATE_NOOP("ReportTemplate", "「");
constexpr char kKeyTwiceAfter[] = QT_TRANSLATE_NOOP("ReportTemplate", "」が二度目です");
constexpr char kUnreadable[]
    = QT_TRANSLATE_NOOP("ReportTemplate", "通常のファイルではないか、読めないか、長すぎます");
constexpr char kLineEndInValue[] = QT_TRANSLATE_NOOP("ReportTemplate", "値に改行があります");
constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("ReportTemplate", "書き込めません");

// A text of this file in the user interface's language, in UTF-8.
std::string Text(const char* cp932) { return CP932ToUtf8(Translated("ReportTemplate", cp932)); }

struct TemplateKey {
    const char* key;
    // A pointer to member: it names the field, and the object is supplied where it is used.
    std::string ReportTemplate::*value;
};

// The writer follows this order; the parser accepts the keys in any order.
const TemplateKey kKeys[] = {
    { "lab_name", &ReportTemplate::labName },
    { "lab_address", &ReportTemplate::labAddress },
    { "lab_phone", &ReportTemplate::labPhone },
    { "report_number", &ReportTemplate::reportNumber },
    { "operator", &ReportTemplate::operatorName },
    { "approver", &ReportTemplate::approver },
    { "method", &ReportTemplate::method },
    { "detector", &ReportTemplate::detector },
    { "limits", &ReportTemplate::limits },
};

std::string LineError(int line, const std::string& why)
{
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, Text(kLine).c_str(), line);
    return prefix + why;
}

} // namespace

bool ParseReportTemplate(std::string_view text, ReportTemplate& reportTemplate, std::string& error)
{
    // Some editors put a UTF-8 byte order mark first; left in, it would become part of the first
    // key and make that key unknown.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // Starts with the defaults, which is how a key left out keeps its own.
    ReportTemplate read;
    // One flag for each row of kKeys, at the same index.
    bool given[std::size(kKeys)] = {};
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank lines are skipped, so the number in an error agrees with an
        // editor's.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Drops the line with its "\n": for "a=1\nb=2" end is 3 and 4 characters go. The last line
        // may lack a "\n", and then the rest is dropped, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Lets files with CRLF line ends read the same as those with LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        // Later "=" signs belong to the value: "method=A=B" gives "A=B".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            error = LineError(lineNumber, Text(kNoKeyValue));
            return false;
        }
        // Compared as written, without trimming, so "method =x" is an unknown key.
        const std::string_view key = line.substr(0, equals);
        const auto found = std::find_if(
            std::begin(kKeys), std::end(kKeys), [key](const TemplateKey& known) { return key == known.key; });
        if (found == std::end(kKeys)) {
            error
                = LineError(lineNumber, Text(kUnknownKeyBefore) + std::string(key) + Text(kUnknownKeyAfter));
            return false;
        }
        bool& seen = given[found - std::begin(kKeys)];
        if (seen) {
            error = LineError(lineNumber, Text(kKeyBefore) + std::string(key) + Text(kKeyTwiceAfter));
            return false;
        }
        seen = true;
        // Copies out of the view, so the template does not depend on text afterwards. An empty
        // value counts as given: "report_number=" replaces the default pattern with nothing.
        read.*found->value = line.substr(equals + 1);
    }
    reportTemplate = std::move(read);
    return true;
}

bool ReportTemplateText(const ReportTemplate& reportTemplate, std::string& text)
{
    text.clear();
    for (const TemplateKey& key : kKeys) {
        const std::string& value = reportTemplate.*key.value;
        // "\r" is refused as well, because the parser would strip one at the end of a line and the
        // value would not read back the same.
        if (value.find_first_of("\r\n") != std::string::npos)
            return false;
        // The parentheses make a std::string first; two plain char pointers could not be added.
        text += key.key + ("=" + value) + "\n";
    }
    return true;
}

TemplateState ReadReportTemplate(
    const std::string& workFolder, ReportTemplate& reportTemplate, std::string& error)
{
    std::string bytes;
    const int read = ReadWholeSettingsFile(workFolder + kReportTemplateName, bytes);
    // 1 stands for no file and -1 for one that cannot be used; otherwise bytes holds the contents.
    if (read == 1) {
        reportTemplate = ReportTemplate();
        return TemplateState::Missing;
    }
    if (read == -1) {
        error = Text(kUnreadable);
        return TemplateState::Damaged;
    }
    return ParseReportTemplate(bytes, reportTemplate, error) ? TemplateState::Read : TemplateState::Damaged;
}

bool SaveReportTemplate(
    const std::string& workFolder, const ReportTemplate& reportTemplate, std::string& error)
{
    std::string text;
    // Checked before the file is touched, so a refused value leaves the saved template in place.
    if (!ReportTemplateText(reportTemplate, text)) {
        error = Text(kLineEndInValue);
        return false;
    }
    if (!ReplaceFileContents(workFolder + kReportTemplateName, text.data(), text.size())) {
        error = Text(kNotWritten);
        return false;
    }
    return true;
}
