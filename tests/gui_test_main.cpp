// Window tests need a QApplication before any widget exists; failures reach
// the exit code through RUN_ALL_TESTS.
#include "platform/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // deterministic pictures, no display needed
    QApplication app(argc, argv);
    platform::RegisterFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
