/*
 * Stores one folder path as the whole content of a small file in the work folder; an empty work
 * folder turns both reading and saving off.
 */
#include "settings/LastFolder.h"

#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <filesystem>

namespace {

constexpr char kFileName[] = "LastFolder.txt";

std::string FilePath(const std::string& workFolder) { return workFolder + kFileName; }

} // namespace

std::string LastFolder(const std::string& workFolder)
{
    if (workFolder.empty())
        return {};
    // Read like every settings file, so that nothing put in its place hangs the dialog.
    const SettingsFile file = ReadSettingsFile(FilePath(workFolder));
    if (file.state != SettingsFile::Read || !file.complete || file.bytes.empty())
        return {};
    std::error_code error;
    // A folder deleted since, or a drive no longer there, gives an empty string; with the error
    // code the check reports failure without throwing.
    return std::filesystem::is_directory(file.bytes, error) ? file.bytes : std::string();
}

void RememberFolderOf(const std::string& workFolder, const std::string& file)
{
    if (workFolder.empty())
        return;
    std::error_code error;
    // Made absolute first, since a bare "a.csv" has no parent path. An unchanged folder is not
    // written again.
    const std::string folder = std::filesystem::absolute(file, error).parent_path().string();
    if (!error && folder != LastFolder(workFolder))
        ReplaceFileContents(FilePath(workFolder), folder.data(), folder.size());
}
