/*
 * Renders three temporary graph views into images instead of onto the screen. The views get their
 * appearance first, then ShowOnGraphs gives them the one measurement and the display options, and
 * only then is each one drawn.
 */
#include "ui/ReportGraphs.h"

#include "graph/CGraphView.h"
#include "platform/DrawSurface.h"
#include "ui/GraphPipeline.h"

#include <cmath>

namespace {

QImage Picture(CGraphView& graph, QSize size, qreal ratio)
{
    QImage image(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio), QImage::Format_RGB32);
    // Set before drawing so that the graph works in logical pixels: at ratio 2.5 the 760 x 300
    // main graph fills an image of 1900 x 750.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    platform::DrawSurface surface(&image);
    graph.Render(surface, size);
    return image;
}

} // namespace

ReportGraphPictures DrawReportGraphs(
    const Measurement& measurement, int slot, const DisplayOptions& display, bool markers, qreal ratio)
{
    CGraphView mainGraph, lowZoom, potassiumZoom;
    for (CGraphView* graph : { &mainGraph, &lowZoom, &potassiumZoom }) {
        graph->SetPointMarks(0);
        ApplyCurveAppearance(*graph);
    }
    const bool first = slot == 1;
    // The report is about this slot, so its curves show even where the
    // window has them switched off.
    DisplayOptions shown = display;
    (first ? shown.show1 : shown.show2) = true;
    ShowOnGraphs({ &mainGraph, &lowZoom, &potassiumZoom }, first ? &measurement : nullptr,
        first ? nullptr : &measurement, shown, markers);
    return { Picture(mainGraph, { kReportMainGraphWidth, kReportMainGraphHeight }, ratio),
        Picture(lowZoom, { kReportZoomWidth, kReportZoomHeight }, ratio),
        Picture(potassiumZoom, { kReportZoomWidth, kReportZoomHeight }, ratio) };
}
