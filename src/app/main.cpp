#include "app/CTesseloApp.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt takes the desktop's locale; formatted numbers keep a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    platform::RegisterFontSubstitutes();
    platform::InstallQtJapaneseTranslations();
    return theApp.Run();
}
