/*
 * Connects the conversion to the program's work folder: it derives the paths of converter, script,
 * marker and lock file from workFolder and runs the conversion under a time limit. LaunchNKF does
 * not take the lock itself; that is LockNkfFiles' part. ShellOpen is separate and hands web
 * addresses to the desktop.
 */
#include "ats/NkfConversion.h"

#include "app/Folders.h"
#include "ats/ConversionLock.h"
#include "platform/WaitCursor.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kAfterLaunch { 500 };

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https");
}

} // namespace

int LaunchNKF(const char* source, const char* output, ConversionFailure* failure)
{
    platform::ScopedWaitCursor waitCursor;
    // No prepared work folder: no converter, and nowhere to put the script.
    if (workFolder[0] == '\0') {
        if (failure != nullptr)
            *failure = ConversionFailure::NoWorkFolder;
        return -1;
    }
    // File names are appended without a separator, so workFolder has to end with one.
    const std::string work = workFolder;
    const ConversionFiles files { work + "nkf", work + "_do_nkf.sh", output, NkfMarkerPath() };
    return RunConversion(source, files, std::chrono::steady_clock::now() + kConversionTimeLimit, failure);
}

std::string NkfMarkerPath() { return std::string(workFolder) + "_do_nkf.ok"; }

std::string NkfLockPath() { return std::string(workFolder) + "_do_nkf.lock"; }

bool LockNkfFiles(ConversionLock& lock)
{
    // Without a work folder the lock is left untouched, and no lock file is created in the current
    // directory.
    return workFolder[0] != '\0'
        && lock.Acquire(NkfLockPath(), std::chrono::steady_clock::now() + kConversionTimeLimit);
}

int ShellOpen(const char* target)
{
    platform::ScopedWaitCursor waitCursor;
    const QUrl url(QFile::decodeName(target));
    // The scheme is checked first, so a refused target never reaches openUrl.
    const bool accepted = IsWebAddress(url) && QDesktopServices::openUrl(url);
    std::this_thread::sleep_for(kAfterLaunch);
    return accepted ? 0 : -1;
}
