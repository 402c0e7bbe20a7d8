#include "app/Folders.h"
#include "settings/FileReplace.h"
#include "settings/PrefRecord.h"

#include <cstdio>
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
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return;
    unsigned char image[sizeof prefRecord];
    const size_t length = std::fread(image, 1, sizeof image, file);
    std::fclose(file);
    std::memcpy(&prefRecord, image, length);
}

int WritePrefFile()
{
    // Without a work folder nothing is saved; the user was told at start-up.
    if (workFolder[0] == '\0')
        return 0;
    return ReplaceFileContents(PrefFilePath(), &prefRecord, sizeof prefRecord) ? 0 : -1;
}
