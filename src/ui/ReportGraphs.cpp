/*
 * Draws one measurement into an image in memory. The measurement takes the first slot's place in a
 * copy of the display options, ShowOnGraphs prepares three temporary graph views from them, and
 * only the main one is rendered.
 */
#include "ui/ReportGraphs.h"

#include "graph/CGraphView.h"
#include "platform/DrawSurface.h"
#include "translation/TextLookup.h"
#include "ui/GraphPipeline.h"

#include <cmath>

namespace {

// The window's legends name the slot; a report shows one measurement.
constexpr char kLegendMeasured[] = QT_TRANSLATE_NOOP("ReportGraphs", "測定");
constexpr char kLegendBackground[] = QT_TRANSLATE_NOOP("ReportGraphs", "ＢＧ");
constexpr char kLegendDifference[] = QT_TRANSLATE_NOOP("ReportGraphs", "[測定-ＢＧ]");

std::string Text(const char* cp932) { return Translated("ReportGraphs", cp932); }

} // namespace

QImage DrawReportGraph(
    const Measurement& measurement, int shift, const DisplayOptions& display, bool markers, qreal ratio)
{
    CGraphView graph, lowZoom, potassiumZoom;
    // ShowOnGraphs takes the main graph and both zooms together, so the zooms are set up as well
    // although they are not rendered.
    for (CGraphView* view : { &graph, &lowZoom, &potassiumZoom }) {
        view->SetPointMarks(0);
        ApplyCurveAppearance(*view);
    }
    // A copy: the caller's options stay as they are for the next report.
    DisplayOptions shown = display;
    shown.show1 = true;
    shown.show2 = false;
    shown.shiftOn1 = shift != 0;
    shown.shift1 = shift;
    ShowOnGraphs({ &graph, &lowZoom, &potassiumZoom }, &measurement, nullptr, shown, markers);
    graph.SetLegendText(1,
        Text(shown.spectrumKind == 0      ? kLegendMeasured
                : shown.spectrumKind == 1 ? kLegendBackground
                                          : kLegendDifference)
            .c_str());
    graph.SetLegendText(2, Text(kLegendBackground).c_str());
    // The report's caption states the shift.
    graph.SetNoteText(1, "");

    const QSize size(kReportGraphWidth, kReportGraphHeight);
    // At ratio 2.5 the 760 x 250 graph becomes 1900 x 625 pixels; rounding up keeps a fractional
    // edge inside the image. The device pixel ratio lets Render go on using the logical size.
    QImage image(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    platform::DrawSurface surface(&image);
    graph.Render(surface, size);
    return image;
}
