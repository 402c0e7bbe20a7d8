// Rendering a graph into an image of fixed size and reading its pixels.
#pragma once

#include "graph/CGraphView.h"
#include "platform/DrawSurface.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace graph_test {

inline QRgb Rgb(platform::Color color) { return platform::ToQColor(color).rgb(); }

inline int CountPixels(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == color;
    }
    return count;
}

// The text as the surface draws it alone on white: the pixels a label in
// rect must show.
inline QImage TextAlone(QSize size, const platform::Font& font, const char* text, const platform::Rect& rect,
    platform::HAlign hAlign)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::DrawSurface dc(&image);
    dc.SelectFont(font);
    dc.DrawText(platform::CP932Text(text), rect, hAlign, platform::VAlign::Bottom);
    return image;
}

inline bool SamePixels(const QImage& a, const QImage& b, const QRect& area)
{
    const QRect inside = area & a.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

// A view at a fixed size, rendered the way its paint handler renders it.
class GraphPicture : public ::testing::Test {
protected:
    explicit GraphPicture(QSize size = QSize(567, 312))
        : m_size(size)
    {
        view.resize(size);
        view.SetPointMarks(0);
    }

    // At a device pixel ratio of 2 the image has twice as many pixels each way.
    QImage Render(int pixelRatio = 1)
    {
        QImage image(m_size * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        platform::DrawSurface dc(&image);
        view.Render(dc, m_size);
        return image;
    }

    // count points with x = first + i, every shown curve flat at its value;
    // ranges as the main window fits them, then y from yMin to yMax.
    void Fill(int first, int count, double yMin, double yMax, const double (&curveValues)[4])
    {
        view.SetPointCount(count);
        for (int i = 0; i < count; ++i) {
            view.SetXValue(i, first + i);
            for (int k = 0; k < 4; ++k)
                view.SetCurveValue(k + 1, i, curveValues[k]);
        }
        view.AutoScale(1);
        view.SetYRange(yMin, yMax);
    }

    QSize m_size;
    CGraphView view;
};

} // namespace graph_test
