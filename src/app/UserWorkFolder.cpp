/*
 * Finds, creates and fills the per-user work folder. The path comes from the environment or the
 * password database, folders are made from the top down, and filling adds just the entries that
 * are absent, so a user's own files stay as they are. Filling needs the folder to exist already.
 */
#include "app/UserWorkFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kConverterName[] = "nkf";

bool Exists(const std::string& path)
{
    // lstat does not follow links, so a link whose target is gone still counts as existing and is
    // not made again.
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    const passwd* user = getpwuid(geteuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

} // namespace

std::string InstalledFilterFile(const std::string& programFolder)
{
    if (programFolder.empty())
        return ""; // the executable's place is unknown
    const std::string file = programFolder + VELLUMIR_INSTALLED_DATA + kFilterFileName;
    return Exists(file) ? file : std::string();
}

std::string UserWorkFolder()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome != nullptr && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const std::string home = HomeFolder();
        if (home.empty())
            return "";
        base = home + "/.local/share";
    }
    return base + "/Vellumir/work";
}

int MakeFolders(const std::string& folder)
{
    // Parents come first: for "/a/b/c" with only "/a" present, the call for "/a/b" runs before
    // mkdir on "/a/b/c". A slash at position 0 is the root and ends the recursion.
    const size_t parentEnd = folder.find_last_of('/');
    if (parentEnd != std::string::npos && parentEnd > 0 && !Exists(folder.substr(0, parentEnd))
        && MakeFolders(folder.substr(0, parentEnd)) != 0)
        return -1;
    // Private, as the user's data folders are.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return -1;
    return 0;
}

void FillUserWorkFolder(const std::string& workFolderPath, const std::string& defaultFilterFile)
{
    const std::string converter = workFolderPath + "/" + kConverterName;
    if (!Exists(converter))
        static_cast<void>(symlink(VELLUMIR_SYSTEM_NKF, converter.c_str()));

    const std::string filter = workFolderPath + "/" + kFilterFileName;
    if (!Exists(filter)) {
        // With an error code argument a failed copy does not throw.
        std::error_code ignored;
        std::filesystem::copy_file(defaultFilterFile, filter, ignored);
    }
}
