#include "ats/NkfConversion.h"

#include "app/Folders.h"
#include "ats/ScriptProcessGroup.h"
#include "platform/WaitCursor.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kAfterLaunch{500};
constexpr milliseconds kPollInterval{100};
constexpr milliseconds kMarkerTimeout{5000};
constexpr milliseconds kBeforeMarkerRemoval{10};

// One sh word: nothing inside single quotes is expanded, and an embedded
// quote ends the quoting, stands escaped and reopens it.
std::string ShellQuoted(const std::string& path)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Two lines: the conversion, then the marker. The marker is written only
// when nkf has finished and succeeded, so its presence means the output is
// complete; a missing converter leaves no marker.
bool WriteScript(const std::string& scriptPath, const char* source, const char* output,
                 const std::string& markerPath)
{
    const std::string text = ShellQuoted(std::string(workFolder) + "nkf") + " -s " + ShellQuoted(source)
        + " > " + ShellQuoted(output) + " || exit 1\n"
        + "echo ok > " + ShellQuoted(markerPath) + "\n";
    FILE* script = std::fopen(scriptPath.c_str(), "w");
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

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https");
}

} // namespace

int LaunchNKF(const char* source, const char* output)
{
    platform::ScopedWaitCursor waitCursor;
    // No prepared work folder: no converter, and nowhere to put the script.
    if (workFolder[0] == '\0')
        return -1;
    const std::string scriptPath = std::string(workFolder) + "_do_nkf.sh";
    const std::string markerPath = NkfMarkerPath();

    // A marker left by a conversion that timed out would pass an old or
    // partial output off as this conversion's.
    if (DeleteIfExists(markerPath.c_str()) != 0)
        return kLaunchNKFMarkerKept;
    if (!WriteScript(scriptPath, source, output, markerPath))
        return -1;
    // The script runs as a process group of its own that is ended and reaped
    // on every way out, so no conversion outlives its call and writes into a
    // later one's output.
    ScriptProcessGroup script;
    const bool started = script.Start(scriptPath.c_str());
    std::this_thread::sleep_for(kAfterLaunch);
    if (!started)
        return -1;

    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kPollInterval);
    while (!CanOpen(markerPath)) {
        if (std::chrono::steady_clock::now() - t0 > kMarkerTimeout)
            return -1;
        std::this_thread::sleep_for(kPollInterval);
    }
    std::this_thread::sleep_for(kBeforeMarkerRemoval);
    script.End();
    return DeleteIfExists(markerPath.c_str()) == 0 ? 0 : kLaunchNKFMarkerKept;
}

std::string NkfMarkerPath() { return std::string(workFolder) + "_do_nkf.ok"; }

int ShellOpen(const char* target)
{
    platform::ScopedWaitCursor waitCursor;
    const QUrl url(QFile::decodeName(target));
    const bool accepted = IsWebAddress(url) && QDesktopServices::openUrl(url);
    std::this_thread::sleep_for(kAfterLaunch);
    return accepted ? 0 : -1;
}

int DeleteIfExists(const char* path)
{
    FILE* file = std::fopen(path, "r");
    if (file == nullptr)
        return 0;
    std::fclose(file);
    return std::remove(path) == 0 ? 0 : -1;
}
