// The main window on a screen smaller than its template: the rule, and the
// window itself on the test screen. ctest runs these once more on a
// 1280 x 700 offscreen screen (VELLUMIR_TEST_SCREEN).
#include "MainWindowTestBase.h"

#include "ui/SmallScreen.h"

#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    const char* name;
    QSize available;
    QSize minimum;
    bool maximised;
};

class SmallScreenRuleTest : public ::testing::TestWithParam<ScreenCase> { };

// The template's outer size as on the 1366 x 768 laptop that showed the fault.
TEST_P(SmallScreenRuleTest, CutsTheMinimumToTheFreeArea)
{
    const QSize window(887, 806);
    EXPECT_EQ(GetParam().minimum, MinimumOnScreen(window, GetParam().available));
    EXPECT_EQ(GetParam().maximised, OpensMaximisedOn(window, GetParam().available));
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenRuleTest,
    ::testing::Values(ScreenCase { "Large", QSize(1920, 1080), QSize(887, 806), false },
        ScreenCase { "ExactlyTheWindow", QSize(887, 806), QSize(887, 806), false },
        ScreenCase { "Laptop1280x700", QSize(1280, 700), QSize(887, 700), true },
        ScreenCase { "Laptop1366x768LessPanel", QSize(1366, 740), QSize(887, 740), true },
        ScreenCase { "Narrow", QSize(800, 1000), QSize(800, 806), true },
        ScreenCase { "NoScreenKnown", QSize(), QSize(887, 806), false }),
    [](const ::testing::TestParamInfo<ScreenCase>& row) { return std::string(row.param.name); });

class SmallScreenWindowTest : public MainWindowTestBase { };

// On the usual test screen the window keeps its template minimum; on the
// 1280 x 700 one it opens maximised within the screen, the minimum cut to
// it, and the file menu still opens files.
TEST_F(SmallScreenWindowTest, FitsTheScreen)
{
    CTesseloDlg& window = Start();
    const QSize screen = CTesseloDlg::PrimaryScreenAvailableSize();
    const QSize initial(window.m_rcInitialWindow.Width(), window.m_rcInitialWindow.Height());
    if (screen == QSize(1280, 700)) {
        // The maximised size arrives from the window system's queue.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return window.height() <= 700; }));
        const platform::Rect outer = window.GetWindowRect();
        EXPECT_TRUE(window.IsZoomed());
        EXPECT_LE(outer.Width(), 1280);
        EXPECT_LE(outer.Height(), 700);
        EXPECT_GT(initial.height(), 700) << "the template is taller than this screen";
        EXPECT_LE(window.frameGeometry().height(), 700);
        EXPECT_LE(window.minimumHeight(), 700);
    } else {
        ASSERT_EQ(QSize(1920, 1080), screen);
        EXPECT_FALSE(window.IsZoomed());
        const platform::Rect outer = window.GetWindowRect();
        EXPECT_EQ(initial, QSize(outer.Width(), outer.Height()));
    }

    answerer.chosenFiles.push_back(MakeFile("sample.ats"));
    QAction* open1 = window.findChild<QMenuBar*>()->actions().value(0)->menu()->actions().value(0);
    ASSERT_NE(nullptr, open1);
    open1->trigger();
    EXPECT_TRUE(window.m_slot1.has_value());
}

} // namespace
