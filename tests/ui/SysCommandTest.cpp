// The window menu's commands reach the about box and the preferences dialog,
// whatever the low four bits of the command hold, and the main window's own
// menu holds them.
#include "../spectrum/CaseName.h"
#include "MainWindowTestBase.h"
#include "UiAnswerer.h"

#include "platform/Text.h"
#include "ui/CTesseloDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>

namespace {

class MainWindowProbe : public CTesseloDlg {
public:
    using CTesseloDlg::OnSysCommand;
};

struct CommandCase {
    const char* name;
    unsigned command;
    const char* caption; // of the dialog the command opens
};

class SysCommandTest : public ::testing::TestWithParam<CommandCase> { };

TEST_P(SysCommandTest, OpensItsDialog)
{
    UiAnswerer answerer;
    platform::ScopedModalAnswerer scoped(answerer);
    MainWindowProbe window;
    std::vector<QString> captions;
    answerer.onDialog = [&captions](platform::CDialog& dialog) {
        captions.push_back(dialog.windowTitle());
        return platform::IDCANCEL;
    };
    window.OnSysCommand(GetParam().command);
    EXPECT_EQ(std::vector<QString> { platform::FromCP932(GetParam().caption) }, captions);
}

INSTANTIATE_TEST_SUITE_P(Commands, SysCommandTest,
    ::testing::Values(CommandCase { "About", 0x10, "Tesseloのﾊﾞｰｼﾞｮﾝ情報" },
        CommandCase { "AboutLowBitsSet", 0x1F, "Tesseloのﾊﾞｰｼﾞｮﾝ情報" },
        CommandCase { "Preferences", 0x20, "環境設定" },
        CommandCase { "PreferencesLowBitsSet", 0x23, "環境設定" }),
    CaseName());

// The menu bar stands in for the window menu: its menu named after the
// program with the mnemonic M (other menus may stand before it) ends with a
// separator, the about item, a separator and the preferences item, and they
// send 0x10 and 0x20.
class MainWindowMenuTest : public MainWindowTestBase { };

TEST_F(MainWindowMenuTest, ProgramMenuEndsWithAboutAndPreferencesEachAfterASeparator)
{
    CTesseloDlg& dlg = Start();
    auto* bar = dlg.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* menu = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr
            && action->text() == QCoreApplication::applicationName() + QStringLiteral("(&M)"))
            menu = action->menu();
    }
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 4);
    const QList<QAction*> last = items.mid(items.size() - 4);
    EXPECT_TRUE(last[0]->isSeparator());
    EXPECT_EQ(last[1]->text(), platform::FromCP932("Vellumir について(&A)..."));
    EXPECT_TRUE(last[2]->isSeparator());
    EXPECT_EQ(last[3]->text(), platform::FromCP932("環境設定..."));

    std::vector<QString> captions;
    answerer.onDialog = [&captions](platform::CDialog& dialog) {
        captions.push_back(dialog.windowTitle());
        return platform::IDCANCEL;
    };
    last[1]->trigger();
    last[3]->trigger();
    EXPECT_EQ(captions,
        (std::vector<QString> {
            platform::FromCP932("Tesseloのﾊﾞｰｼﾞｮﾝ情報"), platform::FromCP932("環境設定") }));
}

} // namespace
