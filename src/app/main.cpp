#include "app/CTesseloApp.h"
#include "app/CommandLine.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
    theApp.m_startupFiles = MeasurementFilesFrom(argc, argv);
    // Qt sees the program's name only, so that its own options (-reverse,
    // -style, -platform, ...) change nothing; its environment variables
    // (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still apply.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    // Qt takes the desktop's locale; formatted numbers keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    platform::RegisterFontSubstitutes();
    platform::InstallQtJapaneseTranslations();
    return theApp.Run();
}
