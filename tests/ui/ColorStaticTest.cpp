// The colour swatch: paints its colour, opens the chooser from it on a left
// click and keeps only a confirmed choice.
#include "UiAnswerer.h"

#include "ui/CColorStatic.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::MakeColor;

// The tests click the swatch and count the pixels of its grabbed picture, while the answerer plays
// the chooser and records the colour it starts from. An empty pickedColours stands for a cancelled
// chooser.
constexpr Color kOld = MakeColor(0x12, 0x34, 0x56);
constexpr Color kPicked = MakeColor(0xC8, 0x10, 0x64);

// How many pixels of the swatch's picture are not colour.
int PixelsOtherThan(CColorStatic& swatch, Color colour)
{
    const QImage image = swatch.grab().toImage();
    int count = 0;
    // The comparison includes alpha: rgb() is opaque, so a see-through pixel counts as different
    // too.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != platform::ToQColor(colour).rgb();
    return count;
}

class ColorStaticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The swatch needs a real area, as an empty picture would have no differing pixel.
        swatch.resize(60, 30);
        swatch.SetColor(kOld);
    }

    UiAnswerer answerer;
    platform::ScopedModalAnswerer scoped { answerer };
    CColorStatic swatch;
};

TEST_F(ColorStaticTest, PaintsItsWholeAreaInItsColour) { EXPECT_EQ(0, PixelsOtherThan(swatch, kOld)); }

TEST_F(ColorStaticTest, ConfirmedChoiceStartsFromTheShownColourAndIsKept)
{
    answerer.pickedColours = { kPicked };
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(std::vector<Color> { kOld }, answerer.startColours);
    EXPECT_EQ(kPicked, swatch.GetColor());
    EXPECT_EQ(0, PixelsOtherThan(swatch, kPicked));
}

TEST_F(ColorStaticTest, CancelledChoiceKeepsTheColour)
{
    QTest::mouseClick(&swatch, Qt::LeftButton);
    // Shows that the chooser did open; an ignored click would keep the colour as well.
    EXPECT_EQ(1u, answerer.startColours.size());
    EXPECT_EQ(kOld, swatch.GetColor());
}

TEST_F(ColorStaticTest, OtherButtonsOpenNoChooser)
{
    // With a pick ready, a chooser opened by mistake would change the colour.
    answerer.pickedColours = { kPicked };
    QTest::mouseClick(&swatch, Qt::RightButton);
    EXPECT_TRUE(answerer.startColours.empty());
    EXPECT_EQ(kOld, swatch.GetColor());
}

} // namespace
