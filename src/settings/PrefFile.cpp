#include "settings/FileReplace.h"
#include "settings/PrefRecord.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string PrefFilePath(const std::string& workFolder) { return workFolder + "Vellumir.pref"; }

} // namespace

void ReadPrefFile(const std::string& workFolder)
{
    if (workFolder.empty())
        return;
    const std::string path = PrefFilePath(workFolder);
    RemoveLeftoverTemporaries(path);
    // A file that is missing, unreadable or no regular file leaves the defaults.
    const SettingsFile file = ReadSettingsFile(path);
    if (file.state == SettingsFile::Read)
        std::memcpy(&prefRecord, file.bytes.data(), std::min(file.bytes.size(), sizeof prefRecord));
}

int WritePrefFile(const std::string& workFolder)
{
    // Without a work folder nothing is saved; the user was told at start-up.
    if (workFolder.empty())
        return 0;
    return ReplaceFileContents(PrefFilePath(workFolder), &prefRecord, sizeof prefRecord) ? 0 : -1;
}
