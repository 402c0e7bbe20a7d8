// Renders the three graphs, filled with made-up measurements, into PNG
// files for looking at: render_graph [output folder].
#include "SampleGraphs.h"

#include "graph/CGraphView.h"
#include "platform/DrawSurface.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

namespace {

struct Picture {
    const char* file;
    samples::GraphKind kind;
    QSize size; // logical pixels
    int pixelRatio; // device pixels per logical pixel
};

// Sizes of the controls in the main window's template, a large window, and
// the template's sizes on a screen scaled to 2.
const Picture kPictures[] = {
    { "main.png", samples::GraphKind::Main, QSize(567, 312), 1 },
    { "main_large.png", samples::GraphKind::Main, QSize(1600, 700), 1 },
    { "low_zoom.png", samples::GraphKind::LowZoom, QSize(378, 401), 1 },
    { "potassium_zoom.png", samples::GraphKind::PotassiumZoom, QSize(186, 401), 1 },
    { "main@2x.png", samples::GraphKind::Main, QSize(567, 312), 2 },
    { "low_zoom@2x.png", samples::GraphKind::LowZoom, QSize(378, 401), 2 },
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::RegisterFontSubstitutes();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    int failures = 0;
    for (const Picture& picture : kPictures) {
        CGraphView view;
        view.resize(picture.size);
        samples::FillSampleGraph(view, picture.kind);
        QImage image(picture.size * picture.pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(picture.pixelRatio);
        {
            platform::DrawSurface dc(&image);
            view.Render(dc, picture.size);
        }
        const QString path = folder.filePath(QString::fromLatin1(picture.file));
        if (image.save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
