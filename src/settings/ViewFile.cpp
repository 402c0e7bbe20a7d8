/*
 * Stores one display switch as a "log=" line and reads it back, with false as the answer when no
 * such line is found.
 */
#include "settings/ViewFile.h"

#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <sstream>

namespace {

constexpr char kLogKey[] = "log=";

} // namespace

bool ReadViewLogScale(const std::string& path)
{
    // Read like every settings file, so that nothing put in its place hangs the start.
    std::istringstream file(ReadSettingsFile(path).bytes);
    std::string line;
    bool logScale = false;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines with other keys are passed over, and the last "log=" line decides: "log=1"
        // followed by "log=0" gives false. The whole line must match, so "log=10" is false too.
        if (line.rfind(kLogKey, 0) == 0)
            logScale = line == std::string(kLogKey) + "1";
    }
    return logScale;
}

bool WriteViewLogScale(const std::string& path, bool logScale)
{
    const std::string text = std::string(kLogKey) + (logScale ? "1" : "0") + "\n";
    return ReplaceFileContents(path, text.data(), text.size());
}

std::string ViewFilePath(const std::string& workFolder)
{
    return workFolder.empty() ? std::string() : workFolder + "Vellumir.view";
}
