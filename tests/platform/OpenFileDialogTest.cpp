/*
 * Tests the open-file dialog at three levels: the conversion of a filter string to Qt's form, the
 * request as it reaches a modal answerer, and the column widths of a real QFileDialog. Only the
 * last one shows a window; the second takes its answers from the script.
 */
#include "ScriptedAnswerer.h"

#include "platform/OpenFileDialog.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

TEST(OpenFileDialog, FilterEntriesBecomeQtNameFilters)
{
    EXPECT_EQ(platform::QtNameFilters("atsファイル(*.ats)|*.ats||"), platform::FromCP932("atsファイル(*.ats)"));
    EXPECT_EQ(platform::QtNameFilters("Text|*.txt|All|*.*||"), QStringLiteral("Text (*.txt);;All (*.*)"));
}

TEST(OpenFileDialog, GoesThroughTheAnswerer)
{
    ScriptedAnswerer answerer;
    const platform::ScopedModalAnswerer scope(answerer);
    std::string path = "unchanged";
    // The script is still empty, so the answerer cancels and leaves the path alone.
    EXPECT_FALSE(platform::ShowOpenFileDialog(nullptr, "atsファイル(*.ats)|*.ats||", "", path));
    EXPECT_EQ(path, "unchanged");

    answerer.chosenFiles.push_back("/tmp/x.ats");
    EXPECT_TRUE(platform::ShowOpenFileDialog(nullptr, "atsファイル(*.ats)|*.ats||", "/data/", path));
    EXPECT_EQ(path, "/tmp/x.ats");
    ASSERT_EQ(answerer.fileRequests.size(), 2u);
    EXPECT_EQ(answerer.fileRequests[0].filter, "atsファイル(*.ats)|*.ats||");
    EXPECT_EQ(answerer.fileRequests[1].startFolder, "/data/");
}

// Qt's own dialog, shown: a 30-character name fits its column, and the
// column fits the list.
TEST(OpenFileDialog, ShowsLongNamesWhole)
{
    QTemporaryDir folder;
    const QString name = QStringLiteral("MMMMMMMMMMsample_WWWWWWWW_3600.ats");
    ASSERT_EQ(34, name.size());
    QFileDialog dialog(nullptr, QString(), folder.path());
    // The lookup of "treeView" below needs Qt's own widgets, which a native dialog does not offer.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    platform::FitNamesWhenShown(dialog, 30);
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(nullptr, list);
    // The first 30 characters are the name without ".ats"; the icon shares the column with the
    // text.
    const int needed = list->fontMetrics().horizontalAdvance(name.left(30)) + list->iconSize().width();
    EXPECT_GE(list->header()->sectionSize(0), needed);
    EXPECT_LE(list->header()->sectionSize(0), list->viewport()->width());
    // Canonical paths resolve symbolic links, so a linked temporary folder still compares equal.
    EXPECT_EQ(QDir(folder.path()).canonicalPath(), QDir(dialog.directory()).canonicalPath());
    dialog.hide();
}

} // namespace
