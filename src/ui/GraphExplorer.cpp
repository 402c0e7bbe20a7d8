/*
 * Lays a zoom window and a logarithmic axis over graphs that the window's update has already
 * filled. An event filter on the main graph turns mouse input into an energy range, which
 * ShowRange limits and fits without a full update. Returning to the whole range or switching the
 * axis runs the full update instead, and AfterUpdate then applies the stored range and axis again.
 * Pixel positions become energies through the main graph's current layout, so the layout is
 * recalculated after each change of range.
 */
#include "ui/GraphExplorer.h"

#include "app/Folders.h"
#include "graph/CGraphView.h"
#include "graph/LogScale.h"
#include "settings/ViewFile.h"
#include "spectrum/DerivedSpectra.h"
#include "translation/TextLookup.h"
#include "ui/CTesseloDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr char kNothingPositiveWarning[] = QT_TRANSLATE_NOOP("GraphExplorer", "対数目盛で表示できる値がありません");

// One notch of an ordinary mouse wheel.
constexpr double kNotch = 120.0;

// A translucent band over the graph; the graph's own pixels stay as drawn.
class SelectionBand : public QWidget {
public:
    explicit SelectionBand(QWidget* graph)
        : QWidget(graph)
    {
        // Mouse events pass through the band to the graph below, where the event filter listens.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor edge(0, 120, 215);
        QPainter painter(this);
        painter.fillRect(rect(), QColor(edge.red(), edge.green(), edge.blue(), 60));
        painter.setPen(edge);
        // A one-pixel outline drawn on the full rectangle would put its right and bottom lines
        // just outside the widget, so the rectangle is one pixel smaller.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Pixel rows count downwards, so the end of the y axis is the upper limit and the origin the lower
// one. All four edges count as inside.
bool InPlotArea(const CGraphView& graph, QPoint pos)
{
    return pos.x() >= graph.GetOrigin().x() && pos.x() <= graph.GetXAxisEnd().x()
        && pos.y() >= graph.GetYAxisEnd().y() && pos.y() <= graph.GetOrigin().y();
}

} // namespace

GraphExplorer::GraphExplorer(CTesseloDlg& window)
    : QObject(&window)
    , m_window(window)
    , m_main(*window.m_pMainGraph)
    , m_logScale(ReadViewLogScale(ViewFilePath(workFolder)))
    , m_band(new SelectionBand(window.m_pMainGraph))
{
    m_main.installEventFilter(this);
}

GraphExplorer* FindGraphExplorer(CTesseloDlg& window)
{
    return window.findChild<GraphExplorer*>(QString(), Qt::FindDirectChildrenOnly);
}

void GraphExplorer::AfterUpdate()
{
    // Saved before ApplyLogScale can replace it with its own warning, so that ShowRange can put it
    // back.
    m_updateWarning = m_main.GetWarningText();
    if (m_range)
        FitMainGraph();
    for (CGraphView* graph : { m_window.m_pMainGraph, m_window.m_pLowZoom, m_window.m_pPotassiumZoom }) {
        graph->SetLogScale(m_logScale);
        if (m_logScale)
            ApplyLogScale(*graph);
    }
    // The wheel's next step reads energies off the layout of these ranges.
    m_main.RecalcLayout();
}

void GraphExplorer::ShowRange(graph::XRange range)
{
    range = graph::KeepInside(range, graph::kWholeEnergyRange, graph::kNarrowestWindow);
    // The whole range is never stored as a zoom. It goes through the full update, which restores
    // the ordinary fit.
    if (range == graph::kWholeEnergyRange) {
        ShowWhole();
        return;
    }
    m_range = range;
    // Clears a logarithmic warning left from the previous range, where nothing positive was shown.
    // ApplyLogScale sets it again if the new range has the same problem.
    m_main.SetWarningText(m_updateWarning.c_str());
    FitMainGraph();
    if (m_logScale)
        ApplyLogScale(m_main);
    m_main.RecalcLayout();
    m_main.Invalidate();
}

void GraphExplorer::ShowWhole()
{
    // The range must be gone before the update, or AfterUpdate would fit the graph to it again.
    m_range.reset();
    m_window.UpdateGraphs();
}

void GraphExplorer::SetLogScale(bool on)
{
    m_logScale = on;
    const std::string path = ViewFilePath(workFolder);
    // With no path for the view file the choice is not stored, but it still applies to this
    // explorer.
    if (!path.empty())
        WriteViewLogScale(path, on);
    m_window.UpdateGraphs();
}

// As the update pipeline fits the whole range: the y range padded around the
// points inside for the grid step, then widened; the x grid spaced for the
// window's width.
void GraphExplorer::FitMainGraph()
{
    // Needs a range to be set; both callers make sure of it.
    const graph::XRange range = *m_range;
    m_main.AutoScaleWithin(range.lo, range.hi);
    double lo = 0.0;
    double hi = 0.0;
    m_main.GetYDataRangeWithin(range.lo, range.hi, lo, hi);
    WidenVerticalRange(lo, hi);
    m_main.SetYRange(lo, hi);
    m_main.SetXGridStep(graph::WindowGridStep(range.Width()));
}

// Whole decades around the positive values shown. With none, nothing can be
// drawn: the axis gets no range, and the main graph says why when it shows
// points at all.
void GraphExplorer::ApplyLogScale(CGraphView& graph)
{
    double smallest = 0.0;
    double largest = 0.0;
    double lo = 0.0;
    double hi = 0.0;
    if (graph.GetPositiveYDataRange(smallest, largest) && graph::DecadeRange(smallest, largest, lo, hi)) {
        graph.SetYRange(lo, hi);
        return;
    }
    graph.SetYRange(0.0, 0.0);
    // Tells a graph without points in view from one whose points are all zero or negative. Only
    // the second case gets the warning, and only on the main graph.
    double shownLo = 0.0;
    double shownHi = 0.0;
    graph.GetYDataRangeWithin(graph.GetXMin(), graph.GetXMax(), shownLo, shownHi);
    if (&graph == &m_main && shownLo <= shownHi)
        graph.SetWarningText(Translated("GraphExplorer", kNothingPositiveWarning).c_str());
}

double GraphExplorer::EnergyAt(int x) const
{
    // Positions beyond the axis count as its ends. With the origin at column 50, the axis starting
    // at 0 keV and 0.5 pixels per keV, column 150 gives (150.5 - 50) / 0.5 = 201 keV.
    x = std::clamp(x, m_main.GetOrigin().x(), m_main.GetXAxisEnd().x());
    // The middle of the pixel column.
    return m_main.GetXMin() + (x + 0.5 - m_main.GetOrigin().x()) / m_main.GetXScale();
}

void GraphExplorer::ShowBand(int fromX, int toX)
{
    // A drag may run past the plot area or from right to left; the band stops at the axis ends and
    // its edges are put in order.
    const int left = std::clamp(std::min(fromX, toX), m_main.GetOrigin().x(), m_main.GetXAxisEnd().x());
    const int right = std::clamp(std::max(fromX, toX), m_main.GetOrigin().x(), m_main.GetXAxisEnd().x());
    m_band->setGeometry(QRect(QPoint(left, m_main.GetYAxisEnd().y()), QPoint(right, m_main.GetOrigin().y())));
    m_band->show();
}

bool GraphExplorer::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && InPlotArea(m_main, mouse->position().toPoint()))
            m_dragFrom = mouse->position().toPoint().x();
        break;
    }
    case QEvent::MouseMove: {
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        // From a press at column 100 the band appears at 105 but not at 104. Moving back towards
        // the start hides it again, which shows that releasing there will not zoom.
        if (m_dragFrom && std::abs(x - *m_dragFrom) >= kShortestDrag)
            ShowBand(*m_dragFrom, x);
        else
            m_band->hide();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !m_dragFrom)
            break;
        // The start is copied and cleared first, so the drag is over whatever follows. A drag from
        // 260.7 back to 120.4 keV shows 120 to 261 keV.
        const int from = *m_dragFrom;
        const int to = mouse->position().toPoint().x();
        m_dragFrom.reset();
        m_band->hide();
        // Whole keV: the graphs hold one point per keV.
        if (std::abs(to - from) >= kShortestDrag)
            ShowRange({ std::round(EnergyAt(std::min(from, to))), std::round(EnergyAt(std::max(from, to))) });
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Forgets the drag, so that the release ending the double click cannot zoom.
            m_dragFrom.reset();
            m_band->hide();
            ShowWhole();
        }
        break;
    case QEvent::Wheel:
        OnWheel(*static_cast<QWheelEvent*>(event));
        // The wheel event is consumed, so the graph itself does not receive it.
        return true;
    default:
        break;
    }
    return false; // the read-out sees every event as before
}

void GraphExplorer::OnWheel(const QWheelEvent& event)
{
    // Some systems turn a wheel with Shift into a horizontal one.
    const QPoint delta = event.angleDelta();
    // High-resolution wheels send parts of a notch: a delta of 30 counts as 0.25. The horizontal
    // delta is used only when the vertical one is zero.
    const double notches = (delta.y() != 0 ? delta.y() : delta.x()) / kNotch;
    // EnergyAt divides by the scale, so a graph without a usable layout ignores the wheel. The
    // negated test also catches a scale that is not a number.
    if (notches == 0.0 || !(m_main.GetXScale() > 0.0))
        return;
    const graph::XRange range = Range();
    graph::XRange next;
    if (event.modifiers() & Qt::ShiftModifier) {
        // For a window 1000 keV wide, one notch forward passes a shift of -100 keV.
        next = graph::PanBy(range, -notches * kPanPerNotch * range.Width(), graph::kWholeEnergyRange,
            graph::kNarrowestWindow);
    } else {
        // The middle of the last pixel column can lie just past the end of the range, so the
        // anchor is held inside. The factor is a power of the notches: two give 1.5625, and one
        // backwards gives 0.8, which undoes one forwards.
        const double anchor = std::clamp(EnergyAt(event.position().toPoint().x()), range.lo, range.hi);
        next = graph::ZoomAround(range, anchor, std::pow(kZoomPerNotch, notches), graph::kWholeEnergyRange,
            graph::kNarrowestWindow);
    }
    // At a limit the range may come back unchanged, and then the graph is not fitted or redrawn.
    if (next == range)
        return;
    ShowRange(next);
}
