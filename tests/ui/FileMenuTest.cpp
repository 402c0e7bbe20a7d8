// The "ファイル(&F)" menu: its items in order, the open commands and their
// keys, the items that wait for a measurement and "終了(&X)"; the menu
// bar's mnemonics.
#include "MainWindowTestBase.h"

#include "platform/Text.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

class FileMenuTest : public MainWindowTestBase {
protected:
    QList<QAction*> Items(const char* menuTitle) const
    {
        for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
            if (menu->text() == platform::FromCP932(menuTitle))
                return menu->menu()->actions();
        }
        return {};
    }

    // The items waiting for a measurement: picture, both CSVs, nuclide windows.
    std::vector<QAction*> MeasurementItems() const
    {
        const QList<QAction*> file = Items("ファイル(&F)");
        return { file.value(3), file.value(4), file.value(5), Items("解析(&A)").value(0) };
    }
};

TEST_F(FileMenuTest, ItemsInOrderWithTheirKeys)
{
    Start();
    QStringList texts;
    for (QAction* item : Items("ファイル(&F)"))
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(
        (QStringList { platform::FromCP932("その1を開く(&1)..."), platform::FromCP932("その2を開く(&2)..."),
            QStringLiteral("-"), platform::FromCP932("グラフを画像で保存(&P)..."),
            platform::FromCP932("表示中のスペクトルをCSVで保存(&C)..."),
            platform::FromCP932("チャンネルごとの計数をCSVで保存(&H)..."), QStringLiteral("-") }),
        texts.mid(0, 7)); // what comes later stands after a separator
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+O")), Items("ファイル(&F)")[0]->shortcut());
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Shift+O")), Items("ファイル(&F)")[1]->shortcut());
    EXPECT_EQ(platform::FromCP932("核種ウィンドウの計数(&N)..."), Items("解析(&A)").value(0)->text());
}

// The keys reach the same open-file dialog as the buttons and load into
// the slot they name.
TEST_F(FileMenuTest, KeysOpenFilesAsTheButtonsDo)
{
    Start();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    const std::string first = MakeFile("first.ats");
    const std::string second = MakeFile("second.ats");
    answerer.chosenFiles = { first, second };
    QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    Click(1009); // cancelled: nothing left to choose

    ASSERT_EQ(3u, answerer.fileRequests.size());
    for (const platform::OpenFileRequest& request : answerer.fileRequests)
        EXPECT_EQ(answerer.fileRequests[0].filter, request.filter);
    EXPECT_TRUE(Window().m_slot1.has_value());
    EXPECT_TRUE(Window().m_slot2.has_value());
    EXPECT_EQ(first, Window().m_slot1FileName);
    EXPECT_EQ(second, Window().m_slot2FileName);
}

TEST_F(FileMenuTest, MeasurementItemsWaitForALoadedFile)
{
    Start();
    for (QAction* item : MeasurementItems())
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(Items("ファイル(&F)")[0]->isEnabled());

    const std::string broken = MakeFile("broken.txt");
    std::ofstream(broken, std::ios::trunc) << "not a measurement\n";
    ChooseFile(1, broken); // refused: still nothing loaded
    for (QAction* item : MeasurementItems())
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

    ChooseFile(2, MakeFile("sample.ats"));
    for (QAction* item : MeasurementItems())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// The open-file dialog starts in the folder of the file loaded last, by
// any way, also after a restart.
TEST_F(FileMenuTest, OpenDialogStartsWhereTheLastFileWasAfterARestart)
{
    Start();
    Click(1009); // cancelled
    ASSERT_EQ(1u, answerer.fileRequests.size());
    EXPECT_EQ("", answerer.fileRequests[0].startFolder) << "nothing loaded yet";

    const std::string file = MakeFile("sample.ats");
    ChooseFile(2, file);
    Close();
    Start();
    Click(1009);
    ASSERT_EQ(3u, answerer.fileRequests.size());
    EXPECT_EQ(QFileInfo(QString::fromStdString(file)).absolutePath().toStdString(),
        answerer.fileRequests[2].startFolder);
}

// "終了(&X)" ends the menu after a separator; Ctrl+Q ends the window as its
// close box does, the preferences saved on the way.
TEST_F(FileMenuTest, QuitEndsTheMenuAndCtrlQClosesTheWindowSavingThePreferences)
{
    Start();
    const QList<QAction*> items = Items("ファイル(&F)");
    ASSERT_GE(items.size(), 2);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(platform::FromCP932("終了(&X)"), items.back()->text());
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Q")), items.back()->shortcut());

    std::remove(PrefPath().c_str());
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::keyClick(Window().GetDlgItem(1033), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Window().IsCreated());
    EXPECT_EQ(platform::IDCANCEL, Window().GetModalResult());
    EXPECT_TRUE(std::filesystem::exists(PrefPath()));
}

// Alt and a letter opens one menu of the bar: every menu has a mnemonic,
// and no two share one.
TEST_F(FileMenuTest, EveryMenuOfTheBarHasAMnemonicOfItsOwn)
{
    Start();
    std::set<QChar> mnemonics;
    for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
        const QString text = menu->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
        EXPECT_TRUE(mnemonics.insert(text[amp + 1].toUpper()).second) << text.toStdString();
    }
    EXPECT_EQ(4u, mnemonics.size());
}

} // namespace
