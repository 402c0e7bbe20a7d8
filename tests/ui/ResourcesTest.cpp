// The program's pictures are compiled into the executable and read as images
// of the sizes the windows lay out for.
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Picture {
    const char* path;
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture) { return out << picture.path; }

class ResourcesTest : public ::testing::TestWithParam<Picture> { };

TEST_P(ResourcesTest, LoadsAtItsSize)
{
    const Picture& picture = GetParam();
    const QImage image(QString::fromLatin1(picture.path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QSize(picture.width, picture.height), image.size());

    // A drawing, not an empty canvas.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ResourcesTest,
    ::testing::Values(Picture { ":/res/icon_32.png", 32, 32 }, Picture { ":/res/icon_16.png", 16, 16 },
        Picture { ":/res/logo.png", 119, 48 }, Picture { ":/res/icon_32@2x.png", 64, 64 },
        Picture { ":/res/icon_16@2x.png", 32, 32 }, Picture { ":/res/logo@2x.png", 238, 96 }));

} // namespace
