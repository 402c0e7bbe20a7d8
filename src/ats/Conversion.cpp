#include "ats/Conversion.h"

#include "ats/ScriptProcessGroup.h"

#include <cstdio>
#include <unistd.h>

namespace {

// One sh word: nothing inside single quotes is expanded, and an embedded
// quote ends the quoting, stands escaped and reopens it.
std::string ShellQuoted(const std::string& path)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// nkf takes any word that starts with "-" for options and knows no "--";
// "./" in front keeps such a relative name a file name.
std::string SourceArgument(const char* source)
{
    return source[0] == '-' ? std::string("./") + source : std::string(source);
}

// Two lines: the conversion, then the marker. The marker is written only
// when nkf has finished and succeeded, so its presence means the output is
// complete; a missing converter leaves no marker.
bool WriteScript(const ConversionFiles& files, const char* source)
{
    const std::string text = ShellQuoted(files.converter) + " -s " + ShellQuoted(SourceArgument(source))
        + " > " + ShellQuoted(files.output) + " || exit 1\n" + "echo ok > " + ShellQuoted(files.marker)
        + "\n";
    FILE* script = std::fopen(files.script.c_str(), "w");
    if (script == nullptr)
        return false;
    const bool written = std::fputs(text.c_str(), script) >= 0;
    return std::fclose(script) == 0 && written;
}

bool CanOpen(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

int RunConversion(const char* source, const ConversionFiles& files,
    std::chrono::steady_clock::time_point deadline, ConversionFailure* failure)
{
    const auto fail = [failure](ConversionFailure why) {
        if (failure != nullptr)
            *failure = why;
        return -1;
    };
    if (failure != nullptr)
        *failure = ConversionFailure::None;
    ReapEndedScriptGroups();
    // A marker left by a conversion that timed out would pass an old or
    // partial output off as this conversion's.
    if (DeleteIfExists(files.marker.c_str()) != 0)
        return kLaunchNKFMarkerKept;
    if (!WriteScript(files, source))
        return fail(ConversionFailure::ScriptNotWritten);
    // The script runs as a process group of its own that is ended on every
    // way out, so no conversion outlives its call and writes into a later
    // one's output. Once the script has ended, its marker is there or never
    // will be: it is looked for once.
    ScriptProcessGroup script;
    if (!script.Start(files.script.c_str()))
        return fail(ConversionFailure::ScriptNotStarted);
    const bool ended = script.WaitForExit(deadline);
    script.End();
    if (!ended)
        return fail(ConversionFailure::TimedOut);
    if (!CanOpen(files.marker))
        return fail(access(files.converter.c_str(), X_OK) == 0 ? ConversionFailure::ConverterFailed
                                                               : ConversionFailure::ConverterMissing);
    return DeleteIfExists(files.marker.c_str()) == 0 ? 0 : kLaunchNKFMarkerKept;
}

int DeleteIfExists(const char* path)
{
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return 0;
    std::fclose(file);
    return std::remove(path) == 0 ? 0 : -1;
}
