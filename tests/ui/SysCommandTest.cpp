// The window menu's commands reach the about box and the preferences dialog,
// whatever the low four bits of the command hold.
#include "../spectrum/CaseName.h"
#include "UiAnswerer.h"

#include "platform/Text.h"
#include "ui/CTesseloDlg.h"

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

} // namespace
