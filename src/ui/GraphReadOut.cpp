#include "ui/GraphReadOut.h"

#include "graph/CGraphView.h"
#include "platform/Text.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <charconv>
#include <cmath>

namespace {

constexpr char kBoxFontFace[] = "ＭＳ ゴシック"; // fixed pitch, so that the legend columns line up
constexpr int kBoxFontPixels = 12;
constexpr QPoint kOffsetFromCursor { 16, 16 };

std::string Number(double value, int precision)
{
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    return std::string(text, result.ptr);
}

bool InPlotArea(const CGraphView& graph, QPoint pos)
{
    return pos.x() >= graph.GetOrigin().x() && pos.x() <= graph.GetXAxisEnd().x()
        && pos.y() >= graph.GetYAxisEnd().y() && pos.y() <= graph.GetOrigin().y();
}

// The point whose x value lies nearest to the energy under pixel column x.
int NearestPoint(const CGraphView& graph, int x)
{
    const double energy = graph.GetXMin() + (x - graph.GetOrigin().x()) / graph.GetXScale();
    const double* xs = graph.GetXValues();
    int nearest = 0;
    for (int i = 1; i < graph.GetPointCount(); ++i) {
        if (std::abs(xs[i] - energy) < std::abs(xs[nearest] - energy))
            nearest = i;
    }
    return nearest;
}

} // namespace

std::string ReadOutText(const CGraphView& graph, const CGraphView& legends, QPoint pos)
{
    if (graph.GetPointCount() <= 0 || graph.GetXValues() == nullptr || graph.GetXScale() <= 0
        || !InPlotArea(graph, pos))
        return {};
    const int index = NearestPoint(graph, pos.x());
    std::string text = Number(std::round(graph.GetXValues()[index]), 6) + " keV";
    for (int curve = 1; curve <= CGraphView::kCurveCount; ++curve) {
        const double* values = graph.GetCurveValues(curve);
        if (!graph.IsCurveVisible(curve) || values == nullptr)
            continue;
        text += '\n';
        text += legends.GetLegendText(curve);
        text += Number(values[index], 6);
    }
    return text;
}

GraphReadOut::GraphReadOut(QWidget& owner, const std::vector<CGraphView*>& graphs)
    : QObject(&owner)
    , m_graphs(graphs)
    , m_box(new QLabel(&owner, Qt::ToolTip | Qt::FramelessWindowHint))
{
    m_box->setTextFormat(Qt::PlainText);
    m_box->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_box->setMargin(3);
    m_box->setPalette(QToolTip::palette());
    m_box->setAutoFillBackground(true);
    QFont font(platform::FromCP932(kBoxFontFace));
    font.setPixelSize(kBoxFontPixels);
    m_box->setFont(font);
    for (CGraphView* graph : m_graphs) {
        graph->setMouseTracking(true);
        graph->installEventFilter(this);
    }
}

bool GraphReadOut::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        ShowAt(*static_cast<CGraphView*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        m_box->hide();
        break;
    default:
        break;
    }
    return false; // the graph sees every event as before
}

void GraphReadOut::ShowAt(const CGraphView& graph, QPoint pos)
{
    const std::string text = ReadOutText(graph, *m_graphs.front(), pos);
    if (text.empty()) {
        m_box->hide();
        return;
    }
    m_box->setText(platform::FromCP932(text));
    m_box->adjustSize();
    m_box->move(graph.mapToGlobal(pos) + kOffsetFromCursor);
    m_box->show();
}
