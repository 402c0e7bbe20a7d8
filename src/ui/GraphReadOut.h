// The read-out under the cursor: while the mouse is over a graph's plot
// area, a small box beside it shows the energy there and the value of every
// shown curve, as drawn, each after a swatch of the curve's colour and pen.
// The box is a window of its own above the graph, so the graph's pixels
// never change; the graphs still take no clicks.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

class CGraphView;
class QEvent;

// A curve's value as the box shows it: a whole number when wholeNumber
// (counts), otherwise 4 significant digits.
std::string ReadOutNumber(double value, bool wholeNumber);

// One line of the box (CP932): curve 0 is the energy line, the others name
// the curve whose legend and value they show.
struct ReadOutLine {
    int curve;
    std::string text;
};

// The box's lines for the mouse at pos in graph's pixels: the energy of the
// nearest point in whole keV, then per shown curve its legend text, taken
// from legends (the graph that carries them), and its value there. Empty
// outside the plot area or when the graph has no points.
std::vector<ReadOutLine> ReadOutLines(
    const CGraphView& graph, const CGraphView& legends, QPoint pos, bool wholeNumbers);

// The box: the lines' text, with a swatch of each curve's colour and pen in
// the margin before its line.
class ReadOutBox : public QLabel {
    Q_OBJECT

public:
    explicit ReadOutBox(QWidget* owner);
    void Show(const std::vector<ReadOutLine>& lines, const CGraphView& graph);

    // Where the swatch of line index is drawn, in the box's pixels.
    QRect SwatchRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Swatch {
        int line;
        unsigned color;
        int style;
    };
    std::vector<Swatch> m_swatches;
};

class GraphReadOut : public QObject {
    Q_OBJECT

public:
    // Watches graphs (the first carries the legends); the box lives as long
    // as owner. wholeNumbers says whether the curves are counts just now.
    GraphReadOut(QWidget& owner, const std::vector<CGraphView*>& graphs, std::function<bool()> wholeNumbers);

    // The box, shown only while it has something to say.
    const ReadOutBox& Box() const { return *m_box; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAt(const CGraphView& graph, QPoint pos);

    std::vector<CGraphView*> m_graphs;
    std::function<bool()> m_wholeNumbers;
    ReadOutBox* m_box;
};
