#include "app/Folders.h"

#include "app/UserWorkFolder.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

char programFolder[kFolderPathSize];
char workFolder[kFolderPathSize];

namespace {

// Copies text with its terminator when it fits; a path that would not fit is
// refused rather than cut.
bool CopyPath(char* destination, const std::string& text)
{
    if (text.size() + 1 > static_cast<size_t>(kFolderPathSize))
        return false;
    std::memcpy(destination, text.c_str(), text.size() + 1);
    return true;
}

bool IsFolder(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

int PrepareFoldersFor(const char* executablePath)
{
    programFolder[0] = '\0';
    workFolder[0] = '\0';

    std::string folder;
    if (executablePath != nullptr) {
        const char* lastSeparator = std::strrchr(executablePath, '/');
        if (lastSeparator != nullptr)
            folder.assign(executablePath, static_cast<size_t>(lastSeparator - executablePath) + 1);
        if (!CopyPath(programFolder, folder))
            return -1;
    }

    // An installed program's own folders are not the user's to write in.
    const std::string installedFilter = InstalledFilterFile(folder);
    const std::string work = installedFilter.empty() ? folder + "work" : UserWorkFolder();
    // Room for the separator too, so that workFolder is never cut.
    if (work.empty() || work.size() + 2 > static_cast<size_t>(kFolderPathSize))
        return -1;
    if (installedFilter.empty()) {
        if (mkdir(work.c_str(), 0777) != 0 && errno != EEXIST)
            return -1;
    } else {
        if (MakeFolders(work) != 0)
            return -1;
        FillUserWorkFolder(work, installedFilter);
    }
    // Anything else by that name, a plain file say, holds no files.
    if (!IsFolder(work))
        return -1;
    CopyPath(workFolder, work + "/");
    return 0;
}

int PrepareFolders()
{
    // The executable's path, as /proc/self/exe names it.
    char path[1024];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return PrepareFoldersFor(nullptr);
    if (length >= static_cast<ssize_t>(sizeof path - 1))
        return -1; // possibly cut: too long for the folder buffers anyway
    path[length] = '\0';
    return PrepareFoldersFor(path);
}
