// The main window's title names the loaded files, and is the design's while
// none is loaded.
#include "MainWindowTestBase.h"

#include "ui/WindowTitle.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

const QString kDesignTitle = QStringLiteral("Vellumir (2012.05.01/02)");

TEST(MainWindowTitle, NamesTheLoadedSlotsFilesInSlotOrder)
{
    const struct {
        std::string slot1, slot2;
        QString title;
    } rows[] = {
        { "", "", kDesignTitle },
        { "/data/rice.ats", "/data/2024/mushroom.ats",
            QStringLiteral(u"Vellumir \u2013 rice.ats / mushroom.ats") },
        { "/data/rice.ats", "", QStringLiteral(u"Vellumir \u2013 rice.ats") },
        { "", "mushroom.ats", QStringLiteral(u"Vellumir \u2013 mushroom.ats") },
        // 玄米.ats, as the file system spells it.
        { "/data/\xE7\x8E\x84\xE7\xB1\xB3.ats", "", QStringLiteral(u"Vellumir \u2013 \u7384\u7C73.ats") },
    };
    for (const auto& row : rows)
        EXPECT_EQ(MainWindowTitle(kDesignTitle, row.slot1, row.slot2), row.title)
            << row.slot1 << " " << row.slot2;
}

class WindowTitleTest : public MainWindowTestBase { };

// Every way into a slot changes the title; a failed load leaves it.
TEST_F(WindowTitleTest, FollowsEveryLoad)
{
    CTesseloDlg& window = Start();
    EXPECT_EQ(window.windowTitle(), kDesignTitle);
    ChooseFile(2, MakeFile("mushroom.ats"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral(u"Vellumir \u2013 mushroom.ats"));
    ChooseFile(1, MakeFile("rice.ats"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral(u"Vellumir \u2013 rice.ats / mushroom.ats"));

    const std::string broken = MakeFile("broken.ats");
    std::ofstream(broken, std::ios::trunc) << "TIME = x\n";
    ChooseFile(1, broken);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(u"Vellumir \u2013 rice.ats / mushroom.ats"));
}

} // namespace
