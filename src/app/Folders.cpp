#include "app/Folders.h"

#include "app/FolderFallback.h"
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

// Room for the separator too, so that workFolder is never cut.
bool FitsWorkFolder(const std::string& folder)
{
    return folder.size() + 2 <= static_cast<size_t>(kFolderPathSize);
}

} // namespace

int PrepareFoldersFor(const char* executablePath)
{
    programFolder[0] = '\0';
    workFolder[0] = '\0';
    FolderPreparation& report = LastFolderPreparation();
    report = FolderPreparation();
    const auto tooLong = [&report](const std::string& work) {
        report.besideProgram = work;
        report.besideProgramReason = std::strerror(ENAMETOOLONG);
        return -1;
    };

    std::string folder;
    if (executablePath != nullptr) {
        const char* lastSeparator = std::strrchr(executablePath, '/');
        if (lastSeparator != nullptr)
            folder.assign(executablePath, static_cast<size_t>(lastSeparator - executablePath) + 1);
        if (!CopyPath(programFolder, folder))
            return tooLong(folder + "work");
    }

    // An installed program's own folders are not the user's to write in, and
    // a copied program whose folder the user may not write in cannot keep its
    // work folder there: both keep one per user.
    std::string defaultFilter = InstalledFilterFile(folder);
    if (defaultFilter.empty()) {
        const std::string work = folder + "work";
        if (!FitsWorkFolder(work))
            return tooLong(work);
        if (UsableFolder(work, false, report.besideProgramReason)) {
            CopyPath(workFolder, work + "/");
            return 0;
        }
        report.besideProgram = work;
        defaultFilter = work + "/" + kFilterFileName; // what the program folder has, if anything
    }
    report.perUser = UserWorkFolder();
    if (report.perUser.empty()) {
        report.perUserReason = std::strerror(ENOENT); // no home folder known
        return -1;
    }
    if (!FitsWorkFolder(report.perUser)) {
        report.perUserReason = std::strerror(ENAMETOOLONG);
        return -1;
    }
    if (!UsableFolder(report.perUser, true, report.perUserReason))
        return -1;
    FillUserWorkFolder(report.perUser, defaultFilter);
    CopyPath(workFolder, report.perUser + "/");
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
