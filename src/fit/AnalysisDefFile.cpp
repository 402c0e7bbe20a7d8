/*
 * Reads and writes the analysis settings as text. Parsing is all or nothing: one bad line makes
 * the whole text damaged and leaves the defaults in place. Reading a file and parsing its text
 * share one set of result codes, so a caller handles both alike.
 */
#include "fit/AnalysisDefFile.h"

#include "readers/TextFields.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <charconv>

namespace {

constexpr std::string_view kScreeningLevelKey = "screening_level";

bool ReadLine(std::string_view line, AnalysisDef& settings, bool& levelSeen)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.substr(0, equals) != kScreeningLevelKey || levelSeen)
        return false;
    const std::string_view value = line.substr(equals + 1);
    int level = 0;
    // from_chars skips no leading blanks and stops at the first character that is no digit.
    // Comparing end with the value's end therefore refuses "75 " and "75.5", while "75" passes.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()
        || level < kScreeningLevelMin || level > kScreeningLevelMax)
        return false;
    settings.screeningLevel = level;
    levelSeen = true;
    return true;
}

} // namespace

int ParseAnalysisDef(std::string_view text, AnalysisDef& settings)
{
    settings = {};
    // Lines go into a local copy, so a bad line after a good one cannot leave settings half
    // changed. Empty text counts as read and gives the defaults.
    AnalysisDef read;
    bool levelSeen = false;
    for (const std::string_view line : SplitLines(text)) {
        if (line.empty())
            continue;
        if (!ReadLine(line, read, levelSeen))
            return -1;
    }
    settings = read;
    return 0;
}

// The level must lie within kScreeningLevelMin ... kScreeningLevelMax for ParseAnalysisDef to
// accept the text again.
std::string FormatAnalysisDef(const AnalysisDef& settings)
{
    return std::string(kScreeningLevelKey) + '=' + std::to_string(settings.screeningLevel) + '\n';
}

int ReadAnalysisDef(const std::string& workFolder, AnalysisDef& settings)
{
    settings = {};
    std::string bytes;
    const int found = ReadWholeSettingsFile(workFolder + kAnalysisDefFileName, bytes);
    return found != 0 ? found : ParseAnalysisDef(bytes, settings);
}

bool WriteAnalysisDef(const std::string& workFolder, const AnalysisDef& settings)
{
    const std::string text = FormatAnalysisDef(settings);
    return ReplaceFileContents(workFolder + kAnalysisDefFileName, text.data(), text.size());
}
