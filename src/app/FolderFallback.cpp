/*
 * Checks whether a folder can serve as the work folder and, when a per-user one stands in, works
 * out what the user must be told. One FolderPreparation record is shared by the whole process; the
 * reporting functions are handed such a record and learn from its empty and filled fields what
 * happened. A note file in the per-user folder keeps the notice from being repeated in later runs.
 */
#include "app/FolderFallback.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "app/UserWorkFolder.h"
#include "fit/AnalysisDefFile.h"
#include "fit/ReferenceDefFile.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "settings/Utf8Bytes.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/WindowDefFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In the per-user work folder: the work folder it stands in for.
constexpr char kFallbackNoteName[] = "FallbackFrom.txt";

// What a run's results depend on, kept by the lab in its work folder.
constexpr const char* kCalibrationFiles[]
    = { kEfficiencyDefFileName, kWindowDefFileName, kReferenceDefFileName, kAnalysisDefFileName };

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// lstat does not follow links, so even a dangling symbolic link counts as present and its name is
// not reported as left behind.
bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

} // namespace

FolderPreparation& LastFolderPreparation()
{
    static FolderPreparation preparation;
    return preparation;
}

bool UsableFolder(const std::string& folder, bool withParents, std::string& reason)
{
    const auto fail = [&reason] {
        // A failure that left errno at 0 is worded as EACCES, since the text for 0 would read as
        // success.
        reason = std::strerror(errno != 0 ? errno : EACCES);
        return false;
    };
    errno = 0;
    // Without parents, an entry that already exists passes this step (EEXIST) and is judged by the
    // stat below.
    const bool exists
        = withParents ? MakeFolders(folder) == 0 : mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
    if (!exists)
        return fail();
    // Anything else by that name (a plain file, say) holds no files, nor does
    // a folder in which none can be made.
    struct stat info;
    if (stat(folder.c_str(), &info) != 0)
        return fail();
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return fail();
    }
    // Making a file in a folder takes both write and search permission on it.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return fail();
    reason.clear();
    return true;
}

bool FirstFallbackFor(const std::string& workFolderPath, const std::string& besideProgram)
{
    const std::string note = workFolderPath + "/" + kFallbackNoteName;
    // The whole path is compared, so a different program folder is announced again.
    if (ReadSettingsFile(note).bytes == besideProgram)
        return false;
    ReplaceFileContents(note, besideProgram.data(), besideProgram.size());
    return true;
}

std::vector<std::string> CalibrationsLeftBehind(const FolderPreparation& preparation)
{
    std::vector<std::string> left;
    if (preparation.besideProgram.empty() || preparation.perUser.empty())
        return left;
    for (const char* name : kCalibrationFiles) {
        if (IsRegularFile(preparation.besideProgram + "/" + name)
            && !Exists(preparation.perUser + "/" + name))
            left.push_back(name);
    }
    return left;
}

bool ReportFallbackOf(const FolderPreparation& preparation, std::FILE* stream)
{
    // A filled perUserReason means that the per-user folder failed as well, so nothing stands in
    // and there is no fallback to report.
    if (preparation.besideProgram.empty() || !preparation.perUserReason.empty())
        return false;
    const std::string beside = EscapeInvalidUtf8(preparation.besideProgram);
    const std::string perUser = EscapeInvalidUtf8(preparation.perUser);
    PrintBatchMessage(stream,
        BatchText(BatchMessage::WorkFolderFallback,
            { beside, LocaleTextToUtf8(preparation.besideProgramReason), perUser }));
    const std::vector<std::string> left = CalibrationsLeftBehind(preparation);
    for (const std::string& name : left)
        PrintBatchMessage(stream, BatchText(BatchMessage::CalibrationLeftBehind, { name, beside, perUser }));
    return !left.empty();
}
