/*
 * Sorts command-line arguments into measurement files and options of Qt. MeasurementFilesFrom
 * walks argv once and asks QtOptionTakesValue whether the next argument belongs to the option, so
 * that a style's name is not taken for a file; IsQtOption tells whether an option is one of Qt's
 * at all.
 */
#include "app/CommandLine.h"

#include <cstring>
#include <string>

namespace {

// The options of QGuiApplication, QApplication and the X11 platform that take
// their value as the next argument (they also accept "--name" and "-name=value").
const char* const kQtValueOptions[] = {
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

// Those that take no value.
const char* const kQtFlagOptions[] = { "reverse", "nograb", "dograb", "sync", "widgetcount", "testability" };

// option must begin with a dash; the result points into it.
const char* WithoutDashes(const char* option)
{
    return option + (std::strncmp(option, "--", 2) == 0 ? 2 : 1);
}

template <size_t N> bool IsOneOf(const std::string& name, const char* const (&names)[N])
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

} // namespace

// Compared whole, "-style=fusion" matches no name, so the argument after it is not swallowed.
bool QtOptionTakesValue(const char* argument) { return IsOneOf(WithoutDashes(argument), kQtValueOptions); }

bool IsQtOption(const char* argument)
{
    const char* name = WithoutDashes(argument);
    // Cut at the '=', so that "-style=fusion" is recognised as "style".
    const std::string withoutValue(name, std::strcspn(name, "="));
    return IsOneOf(withoutValue, kQtValueOptions) || IsOneOf(withoutValue, kQtFlagOptions);
}

std::vector<std::string> MeasurementFilesFrom(int argc, const char* const argv[])
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // After "--" even a name such as "-a.spe" is a file.
        if (optionsEnded || argument[0] != '-') {
            files.emplace_back(argument);
        } else if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (QtOptionTakesValue(argument)) {
            // Skips the value: of "-style fusion a.spe" only a.spe is kept. If the value is
            // missing at the end, the loop just ends.
            ++i;
        }
    }
    return files;
}
