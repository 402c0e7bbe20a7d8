#include "settings/LastFolder.h"

#include "app/Folders.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <filesystem>

namespace {

constexpr char kFileName[] = "LastFolder.txt";

std::string FilePath() { return std::string(workFolder) + kFileName; }

} // namespace

std::string LastFolder()
{
    if (workFolder[0] == '\0')
        return {};
    // Read like every settings file, so that nothing put in its place hangs the dialog.
    const SettingsFile file = ReadSettingsFile(FilePath());
    if (file.state != SettingsFile::Read || !file.complete || file.bytes.empty())
        return {};
    std::error_code error;
    return std::filesystem::is_directory(file.bytes, error) ? file.bytes : std::string();
}

void RememberFolderOf(const std::string& file)
{
    if (workFolder[0] == '\0')
        return;
    std::error_code error;
    const std::string folder = std::filesystem::absolute(file, error).parent_path().string();
    if (!error && folder != LastFolder())
        ReplaceFileContents(FilePath(), folder.data(), folder.size());
}
