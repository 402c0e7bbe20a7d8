/*
 * Shows the values under the mouse in a box that follows it. GraphReadOut filters the events of
 * the graphs; each mouse move goes to ShowAt, which has ReadOutLines build the text and then
 * either hides the box or fills, places and shows it. Values, colours and pens come from the graph
 * under the mouse, legend texts from the first graph. Text is CP932 until the box sets it.
 */
#include "ui/GraphReadOut.h"

#include "graph/CGraphView.h"
#include "platform/DrawTools.h"
#include "platform/Text.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kBoxFontFace[] = "ＭＳ ゴシック"; // fixed pitch, so that the legend columns line up
constexpr int kBoxFontPixels = 12;
// Keeps the box clear of the cursor. A box under it would take the mouse from the graph, and the
// Leave event that follows hides the box.
constexpr QPoint kOffsetFromCursor { 16, 16 };
constexpr int kSwatchWidth = 24;
constexpr int kSwatchGap = 4;
constexpr int kSignificantDigits = 4;

// format must take a precision and then a double, as "%.*f" does. Text beyond 63 characters is
// cut.
std::string Printed(const char* format, int decimals, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

bool InPlotArea(const CGraphView& graph, QPoint pos)
{
    // Pixel rows count downward, so the end of the y axis is the upper bound and the origin the
    // lower one. The edges belong to the area.
    return pos.x() >= graph.GetOrigin().x() && pos.x() <= graph.GetXAxisEnd().x()
        && pos.y() >= graph.GetYAxisEnd().y() && pos.y() <= graph.GetOrigin().y();
}

// The point whose x value lies nearest to the energy under pixel column x.
int NearestPoint(const CGraphView& graph, int x)
{
    // Undoes the graph's horizontal scaling: with a minimum of 100, a scale of 0.5 pixels per keV
    // and x 20 pixels right of the origin, the energy is 140. The scale must not be 0, which
    // ReadOutLines checks first.
    const double energy = graph.GetXMin() + (x - graph.GetOrigin().x()) / graph.GetXScale();
    const double* xs = graph.GetXValues();
    int nearest = 0;
    for (int i = 1; i < graph.GetPointCount(); ++i) {
        // Strictly less, so of two equally near points the earlier one wins. Every point is
        // compared, so the x values need not be sorted.
        if (std::abs(xs[i] - energy) < std::abs(xs[nearest] - energy))
            nearest = i;
    }
    return nearest;
}

} // namespace

std::string ReadOutNumber(double value, bool wholeNumber)
{
    if (wholeNumber)
        return Printed("%.*f", 0, std::round(value) + 0.0); // + 0.0: no "-0"
    // Rounded to the digits first, so that 0.99996 shows as 1.000, not 1.0000.
    const std::string scientific = Printed("%.*e", kSignificantDigits - 1, value);
    const size_t exponentAt = scientific.find('e');
    if (exponentAt == std::string::npos)
        return scientific; // not finite
    // The exponent is read back from the rounded text, so it already includes a carry into the
    // next power of ten.
    const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);
    const double rounded = std::strtod(scientific.c_str(), nullptr);
    // Decimals that leave four significant digits: 0.01234 has exponent -2 and gets 5, 12.34 has
    // exponent 1 and gets 2. From 1000 up there are none, and 12345.6 shows as 12350.
    const int decimals = exponent >= kSignificantDigits - 1 ? 0 : kSignificantDigits - 1 - exponent;
    return Printed("%.*f", decimals, rounded);
}

std::vector<ReadOutLine> ReadOutLines(
    const CGraphView& graph, const CGraphView& legends, QPoint pos, bool wholeNumbers)
{
    // These checks guard the calls below: NearestPoint divides by the scale and reads the first
    // point unconditionally.
    if (graph.GetPointCount() <= 0 || graph.GetXValues() == nullptr || graph.GetXScale() <= 0
        || !InPlotArea(graph, pos))
        return {};
    const int index = NearestPoint(graph, pos.x());
    std::vector<ReadOutLine> lines { { 0,
        Printed("%.*f", 0, std::round(graph.GetXValues()[index])) + " keV" } };
    // The index found on the x values serves all curves, since each holds one value per point.
    for (int curve = 1; curve <= CGraphView::kCurveCount; ++curve) {
        const double* values = graph.GetCurveValues(curve);
        if (graph.IsCurveVisible(curve) && values != nullptr)
            lines.push_back(
                { curve, legends.GetLegendText(curve) + ReadOutNumber(values[index], wholeNumbers) });
    }
    return lines;
}

ReadOutBox::ReadOutBox(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    // Plain text, so that a legend containing "<" is not taken for markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    // Moves the text 24 + 4 = 28 pixels to the right, leaving room for the swatches that
    // paintEvent draws.
    setContentsMargins(kSwatchWidth + kSwatchGap, 0, 0, 0);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    QFont font(platform::FromCP932(kBoxFontFace));
    font.setPixelSize(kBoxFontPixels);
    setFont(font);
}

void ReadOutBox::Show(const std::vector<ReadOutLine>& lines, const CGraphView& graph)
{
    std::string text;
    m_swatches.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i].text;
        // The energy line has curve 0 and gets no swatch. The others remember their line number,
        // from which SwatchRect finds their height in the box.
        if (lines[i].curve != 0)
            m_swatches.push_back({ static_cast<int>(i), graph.GetCurveColor(lines[i].curve),
                graph.GetCurveStyle(lines[i].curve) });
    }
    setText(platform::FromCP932(text));
    adjustSize();
    // A changed colour or pen can leave the text the same, so the repaint is requested explicitly.
    update();
}

QRect ReadOutBox::SwatchRect(int index) const
{
    const int lineHeight = fontMetrics().lineSpacing();
    const int top = frameWidth() + margin() + index * lineHeight;
    return QRect(frameWidth() + margin(), top, kSwatchWidth, lineHeight);
}

// The swatch is a short stretch of the curve's own pen, so that dashes and
// dots look as on the graph.
void ReadOutBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    for (const Swatch& swatch : m_swatches) {
        const QRect area = SwatchRect(swatch.line);
        const platform::Pen pen(swatch.style, 1, swatch.color);
        platform::LineTrace trace(pen, area);
        const int y = area.center().y();
        // QRect::right() is the last column inside, so + 1 makes the stretch the full swatch
        // width.
        trace.Add(QPoint(area.left(), y), QPoint(area.right() + 1, y));
        for (const QRect& rect : trace.Rects())
            painter.fillRect(rect, platform::ToQColor(swatch.color));
    }
}

// graphs must not be empty, as ShowAt takes the legends from the first. Both this object and the
// box are children of owner, which deletes them.
GraphReadOut::GraphReadOut(
    QWidget& owner, const std::vector<CGraphView*>& graphs, std::function<bool()> wholeNumbers)
    : QObject(&owner)
    , m_graphs(graphs)
    , m_wholeNumbers(std::move(wholeNumbers))
    , m_box(new ReadOutBox(&owner))
{
    for (CGraphView* graph : m_graphs) {
        // Without tracking, Qt reports moves only while a button is held down.
        graph->setMouseTracking(true);
        graph->installEventFilter(this);
    }
}

bool GraphReadOut::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // The cast holds because the constructor installs this filter on CGraphView objects only.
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
    // wholeNumbers is asked on each move, so a changed unit shows at the next one.
    const std::vector<ReadOutLine> lines = ReadOutLines(graph, *m_graphs.front(), pos, m_wholeNumbers());
    if (lines.empty()) {
        m_box->hide();
        return;
    }
    m_box->Show(lines, graph);
    m_box->move(graph.mapToGlobal(pos) + kOffsetFromCursor);
    m_box->show();
}
