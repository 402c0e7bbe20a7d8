#include "ScriptedAnswerer.h"

#include "platform/OpenFileDialog.h"
#include "platform/Text.h"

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
    EXPECT_FALSE(platform::ShowOpenFileDialog(nullptr, "atsファイル(*.ats)|*.ats||", path));
    EXPECT_EQ(path, "unchanged");

    answerer.chosenFiles.push_back("/tmp/x.ats");
    EXPECT_TRUE(platform::ShowOpenFileDialog(nullptr, "atsファイル(*.ats)|*.ats||", path));
    EXPECT_EQ(path, "/tmp/x.ats");
    ASSERT_EQ(answerer.fileRequests.size(), 2u);
    EXPECT_EQ(answerer.fileRequests[0].filter, "atsファイル(*.ats)|*.ats||");
}

} // namespace
