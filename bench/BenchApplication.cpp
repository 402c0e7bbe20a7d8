/*
 * Builds the QApplication once, setting the environment before it and the locale after it.
 */
#include "BenchApplication.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <clocale>

void EnsureApplication()
{
    // Static, since QApplication keeps references to argc and argv while it lives.
    static int argc = 1;
    static char name[] = "vellumir_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv); // lives until the process ends
    std::setlocale(LC_NUMERIC, "C");
    platform::RegisterFontSubstitutes();
}
