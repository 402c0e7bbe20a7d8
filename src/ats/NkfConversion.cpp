/*
 * Builds the conversion's file names in the work folder and hands them to RunConversion, guards
 * them with a lock, words the message for a failed lock, and opens web addresses. The names are
 * fixed, so LaunchNKF, which takes no lock itself, relies on its caller holding the one from
 * LockNkfFiles. Names are appended directly, so workFolder has to end with a separator.
 */
#include "ats/NkfConversion.h"

#include "app/Folders.h"
#include "ats/ConversionLock.h"
#include "ats/LoadMessages.h"
#include "platform/Text.h"
#include "platform/WaitCursor.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <chrono>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kAfterLaunch { 500 };
constexpr char kLockUnusableBefore[] = "作業ファイル「";
constexpr char kLockUnusableMiddle[] = "」を使えないため、読み込みを中止しました。(";
constexpr char kLockUnusableAfter[] = ")[LaunchNKF]";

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
    const std::string work = workFolder;
    const ConversionFiles files { work + "nkf", work + "_do_nkf.sh", output, NkfMarkerPath() };
    // The time limit starts afresh here; time spent waiting in LockNkfFiles is not deducted.
    return RunConversion(source, files, std::chrono::steady_clock::now() + kConversionTimeLimit);
}

std::string NkfMarkerPath() { return std::string(workFolder) + "_do_nkf.ok"; }

std::string NkfLockPath() { return std::string(workFolder) + "_do_nkf.lock"; }

bool LockNkfFiles(ConversionLock& lock)
{
    // Without this test an empty work folder would put the lock file in the current directory.
    return workFolder[0] != '\0'
        && lock.Acquire(NkfLockPath(), std::chrono::steady_clock::now() + kConversionTimeLimit);
}

std::string LockFailedMessage(const ConversionLock& lock)
{
    // Also the case without a work folder: Acquire was never called, so the error is still 0.
    if (lock.Error() == 0)
        return kLaunchFailedMessage;
    const std::string file = platform::ToCP932(QFile::decodeName(NkfLockPath().c_str()));
    const std::string reason = platform::ToCP932(QString::fromLocal8Bit(LockErrorText(lock.Error()).c_str()));
    return kLockUnusableBefore + file + kLockUnusableMiddle + reason + kLockUnusableAfter;
}

int ShellOpen(const char* target)
{
    platform::ScopedWaitCursor waitCursor;
    const QUrl url(QFile::decodeName(target));
    // The address is tested first, so a refused target never reaches the desktop. The pause below
    // follows in either case.
    const bool accepted = IsWebAddress(url) && QDesktopServices::openUrl(url);
    std::this_thread::sleep_for(kAfterLaunch);
    return accepted ? 0 : -1;
}
