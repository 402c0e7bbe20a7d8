#include "app/CommandLine.h"

#include <cstring>

namespace {

// The options of QGuiApplication, QApplication and the X11 platform that take
// their value as the next argument (they also accept "--name" and "-name=value").
bool TakesValue(const char* option)
{
    static const char* const kValueOptions[] = {
        "platform",
        "platformpluginpath",
        "platformtheme",
        "plugin",
        "qwindowgeometry",
        "qwindowicon",
        "qwindowtitle",
        "session",
        "display",
        "geometry",
        "name",
        "title",
        "style",
        "stylesheet",
        "qmljsdebugger",
    };
    const char* name = option + (std::strncmp(option, "--", 2) == 0 ? 2 : 1);
    for (const char* valueOption : kValueOptions) {
        if (std::strcmp(name, valueOption) == 0)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> MeasurementFilesFrom(int argc, const char* const argv[])
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (optionsEnded || argument[0] != '-') {
            files.emplace_back(argument);
        } else if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (TakesValue(argument)) {
            ++i;
        }
    }
    return files;
}
