// The real colour chooser: where it starts, what it gives back, that no
// custom colour survives from an earlier call, and that nothing is written
// to the (temporary) home the test binary runs in.
#include "../spectrum/CaseName.h"

#include "platform/ColorChooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::MakeColor;

// Runs act on the chooser as soon as it is shown.
void WhenChooserShows(std::function<void(QColorDialog&)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* chooser = qobject_cast<QColorDialog*>(window);
                chooser != nullptr && chooser->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(*chooser);
                return;
            }
        }
    });
    poll->start(10);
}

// Every file and folder below the home, with size and time of change.
std::vector<std::string> HomeContents()
{
    namespace fs = std::filesystem;
    std::vector<std::string> contents;
    const fs::path home = std::getenv("HOME");
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        std::string line = entry.path().string();
        if (entry.is_regular_file())
            line += " " + std::to_string(entry.file_size()) + " "
                + std::to_string(entry.last_write_time().time_since_epoch().count());
        contents.push_back(line);
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

QString SharedQtSettingsFile()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
}

struct ChooserCase {
    const char* name;
    bool accept;
};

class ColorChooserTest : public ::testing::TestWithParam<ChooserCase> { };

TEST_P(ColorChooserTest, StartsFromTheColourWithFreshCustomColoursAndGivesBackOnlyOnOk)
{
    const std::vector<std::string> homeBefore = HomeContents();
    const QString settingsFileBefore = SharedQtSettingsFile();
    const Color start = MakeColor(0x20, 0x80, 0xC0);
    const Color other = MakeColor(0x10, 0x20, 0x30);
    QColorDialog::setCustomColor(3, Qt::red); // as if defined in an earlier call

    QColor shownAtStart;
    std::vector<QColor> customAtStart;
    WhenChooserShows([&](QColorDialog& chooser) {
        shownAtStart = chooser.currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            customAtStart.push_back(QColorDialog::customColor(i));
        chooser.setCurrentColor(platform::ToQColor(other));
        if (GetParam().accept)
            chooser.accept();
        else
            chooser.reject();
    });

    Color colour = start;
    EXPECT_EQ(GetParam().accept, platform::PickColor(nullptr, colour));
    EXPECT_EQ(GetParam().accept ? other : start, colour);
    EXPECT_EQ(platform::ToQColor(start), shownAtStart);
    ASSERT_EQ(16u, customAtStart.size());
    for (const QColor& custom : customAtStart)
        EXPECT_EQ(QColor(Qt::white), custom);
    // Custom colours were set, yet none reached the settings that every Qt
    // program shares, and the file dialog still finds its memory there.
    EXPECT_EQ(homeBefore, HomeContents());
    EXPECT_EQ(settingsFileBefore, SharedQtSettingsFile());
}

INSTANTIATE_TEST_SUITE_P(Answers, ColorChooserTest,
    ::testing::Values(ChooserCase { "Ok", true }, ChooserCase { "Cancel", false }), CaseName());

} // namespace
