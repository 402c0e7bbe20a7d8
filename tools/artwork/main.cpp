// Writes the program's pictures: the icon in both sizes and the about box's
// logo, each with its 2x version for scaled screens (Qt picks "name@2x.png"),
// into the resource folder; and the icon at the desktop theme's sizes into
// the installation's icon folder, as hicolor/<n>x<n>/apps/<name>.png.
#include "Icon.h"
#include "Logo.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

namespace {

struct Picture {
    QString path;
    QImage image;
};

std::vector<Picture> Pictures(const QDir& resources, const QDir& icons, const QString& iconName)
{
    std::vector<Picture> pictures = {
        { resources.filePath("icon_32.png"), artwork::DrawIcon(32) },
        { resources.filePath("icon_32@2x.png"), artwork::DrawIcon(32, 2) },
        { resources.filePath("icon_16.png"), artwork::DrawIcon(16) },
        { resources.filePath("icon_16@2x.png"), artwork::DrawIcon(16, 2) },
        { resources.filePath("logo.png"), artwork::DrawLogo() },
        { resources.filePath("logo@2x.png"), artwork::DrawLogo(2) },
    };
    for (const int size : { 16, 32, 48, 64, 128, 256 }) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QImage image = size == 16 ? artwork::DrawIcon(16) : artwork::DrawIcon(32, size / 32.0);
        pictures.push_back({ icons.filePath(folder + "/" + iconName + ".png"), image });
    }
    return pictures;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts without a display
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <resource folder> <icon folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    for (const Picture& picture : Pictures(resources, icons, QString::fromLocal8Bit(argv[3]))) {
        QDir().mkpath(QFileInfo(picture.path).path());
        if (!picture.image.save(picture.path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(picture.path));
            return 1;
        }
    }
    return 0;
}
