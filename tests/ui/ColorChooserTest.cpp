// The real colour chooser: where it starts, what it gives back, and that no
// custom colour survives from an earlier call.
#include "../spectrum/CaseName.h"

#include "platform/ColorChooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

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

struct ChooserCase {
    const char* name;
    bool accept;
};

class ColorChooserTest : public ::testing::TestWithParam<ChooserCase> { };

TEST_P(ColorChooserTest, StartsFromTheColourWithFreshCustomColoursAndGivesBackOnlyOnOk)
{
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
}

INSTANTIATE_TEST_SUITE_P(Answers, ColorChooserTest,
    ::testing::Values(ChooserCase { "Ok", true }, ChooserCase { "Cancel", false }), CaseName());

} // namespace
