/*
 * Composes the start-up messages about the work folders from a FolderPreparation and shows the one
 * that applies. The message text is kept in CP932, so paths and system reasons are converted
 * before they are joined. ReportFolderPreparation takes the result of the preparation and reads
 * its details from LastFolderPreparation, so the preparation has to run first.
 */
#include "ui/FolderNotices.h"

#include "app/FolderFallback.h"
#include "app/Folders.h"
#include "app/LocaleText.h"
#include "platform/ModalSeam.h"
#include "platform/Text.h"
#include "translation/TextLookup.h"

#include <QFile>

namespace {

// Translated under "FolderNotices".
constexpr char kFallbackBefore[] = QT_TRANSLATE_NOOP("FolderNotices", "プログラムのフォルダの作業フォルダ\n");
constexpr char kFallbackMiddle[]
    = QT_TRANSLATE_NOOP("FolderNotices", "\nを使えないため、かわりに次の作業フォルダを使います。\n");

// A path (file-system bytes) in the user's terms.
std::string Shown(const std::string& path) { return platform::ToCP932(QFile::decodeName(path.c_str())); }

// "\n\n/opt/vellumir/work: Read-only file system"; the system's reason comes
// in the locale's encoding.
std::string FolderAndReason(const std::string& folder, const std::string& reason)
{
    // A folder with no name adds nothing, not even its blank line, so the failure message lists
    // just the folders that are named.
    return folder.empty() ? std::string() : "\n\n" + Shown(folder) + ": " + LocaleTextToCP932(reason);
}

} // namespace

std::string FolderFailureMessage(const FolderPreparation& preparation)
{
    return Translated("Folders", kPrepareFoldersFailedMessage)
        + FolderAndReason(preparation.besideProgram, preparation.besideProgramReason)
        + FolderAndReason(preparation.perUser, preparation.perUserReason);
}

std::string FolderFailureLine(const FolderPreparation& preparation)
{
    // The text is decoded from CP932 before the replacement, so the search works on characters and
    // not on bytes of a multibyte code. Each blank line becomes one space, which puts the folders
    // and their reasons after the message on the same line.
    return platform::FromCP932(FolderFailureMessage(preparation).c_str())
        .replace(QLatin1String("\n\n"), QLatin1String(" "))
        .toStdString();
}

std::string FolderFallbackNotice(const FolderPreparation& preparation)
{
    return Translated("FolderNotices", kFallbackBefore) + Shown(preparation.besideProgram) + " ("
        + LocaleTextToCP932(preparation.besideProgramReason) + ")"
        + Translated("FolderNotices", kFallbackMiddle) + Shown(preparation.perUser);
}

void ReportFolderPreparation(QWidget* owner, int result)
{
    const FolderPreparation& preparation = LastFolderPreparation();
    // A nonzero result means failure and always brings the stop message. After success the notice
    // needs a named folder beside the program, and FirstFallbackFor is asked only when there is
    // one.
    if (result != 0) {
        platform::ShowMessageBox(owner, FolderFailureMessage(preparation).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Stop);
    } else if (!preparation.besideProgram.empty()
        && FirstFallbackFor(preparation.perUser, preparation.besideProgram)) {
        platform::ShowMessageBox(owner, FolderFallbackNotice(preparation).c_str(),
            platform::MessageButtons::Ok, platform::MessageIcon::Information);
    }
}
