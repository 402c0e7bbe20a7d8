/*
 * Paints translucent bands over a graph from a child widget of the same size. The widget watches
 * its parent for resizes to stay aligned, so the graph's pixel positions can be used unchanged.
 */
#include "ui/WindowBandOverlay.h"

#include "graph/CGraphView.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace {

const QColor kWindowColour(0, 120, 215, 64);
const QColor kSideColour(0, 120, 215, 26);

} // namespace

WindowBandOverlay::WindowBandOverlay(CGraphView& graph)
    : QWidget(&graph)
    , m_graph(graph)
{
    // Lets mouse events through to the graph below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(graph.rect());
    graph.installEventFilter(this);
    show();
}

void WindowBandOverlay::SetBands(std::vector<WindowOnGraph> bands)
{
    m_bands = std::move(bands);
    update();
}

bool WindowBandOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_graph && event->type() == QEvent::Resize)
        setGeometry(m_graph.rect());
    // False passes the event on, so the graph still handles its own resize.
    return false;
}

void WindowBandOverlay::paintEvent(QPaintEvent*)
{
    const QPoint origin = m_graph.GetOrigin();
    const int top = m_graph.GetYAxisEnd().y(), right = m_graph.GetXAxisEnd().x();
    // No plot area to paint while the axes have no extent.
    if (origin.y() <= top || right <= origin.x())
        return;
    QPainter painter(this);
    // Bands may reach past the visible energy range, so they are clipped to the axes.
    painter.setClipRect(QRect(QPoint(origin.x(), top), QPoint(right, origin.y())));
    const auto fill = [&](const KeVSpan& span, const QColor& colour) {
        const int left = m_graph.DataToPoint(span.low, 0).x(), end = m_graph.DataToPoint(span.high, 0).x();
        // Keeps at least one pixel column when both ends fall on the same point.
        painter.fillRect(QRect(QPoint(left, top), QPoint(std::max(left, end), origin.y())), colour);
    };
    for (const WindowOnGraph& band : m_bands) {
        fill(band.left, kSideColour);
        fill(band.right, kSideColour);
        fill(band.window, kWindowColour);
    }
}
