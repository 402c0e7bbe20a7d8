#include "app/FolderFallback.h"

#include "app/UserWorkFolder.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// In the per-user work folder: the work folder it stands in for.
constexpr char kFallbackNoteName[] = "FallbackFrom.txt";

} // namespace

FolderPreparation& LastFolderPreparation()
{
    static FolderPreparation preparation;
    return preparation;
}

bool UsableFolder(const std::string& folder, bool withParents, std::string& reason)
{
    const auto fail = [&reason] {
        reason = std::strerror(errno != 0 ? errno : EACCES);
        return false;
    };
    errno = 0;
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
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return fail();
    reason.clear();
    return true;
}

bool FirstFallbackFor(const std::string& workFolderPath, const std::string& besideProgram)
{
    const std::string note = workFolderPath + "/" + kFallbackNoteName;
    if (ReadSettingsFile(note).bytes == besideProgram)
        return false;
    ReplaceFileContents(note, besideProgram.data(), besideProgram.size());
    return true;
}
