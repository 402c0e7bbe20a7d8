#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::RegisterFontSubstitutes();
    QWidget window;
    window.setWindowTitle(platform::FromCP932("Vellumir (2012.05.01/02)"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
