#include "app/Folders.h"
#include "settings/FileReplace.h"
#include "settings/PrefRecord.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string PrefFilePath() { return std::string(workFolder) + "Vellumir.pref"; }

} // namespace

void ReadPrefFile()
{
    if (workFolder[0] == '\0')
        return;
    const std::string path = PrefFilePath();
    RemoveLeftoverTemporaries(path);
    // A file that is missing, unreadable or no regular file leaves the defaults.
    const SettingsFile file = ReadSettingsFile(path);
    if (file.state == SettingsFile::Read)
        std::memcpy(&prefRecord, file.bytes.data(), std::min(file.bytes.size(), sizeof prefRecord));
}

int WritePrefFile()
{
    // Without a work folder nothing is saved; the user was told at start-up.
    if (workFolder[0] == '\0')
        return 0;
    return ReplaceFileContents(PrefFilePath(), &prefRecord, sizeof prefRecord) ? 0 : -1;
}
