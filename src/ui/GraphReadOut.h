// The read-out under the cursor: while the mouse is over a graph's plot
// area, a small box beside it shows the energy there and the value of every
// shown curve, as drawn. The box is a window of its own above the graph, so
// the graph's pixels never change; the graphs still take no clicks.
#pragma once

#include <QObject>
#include <QPoint>
#include <string>
#include <vector>

class CGraphView;
class QEvent;
class QLabel;
class QWidget;

// The box's text (CP932) for the mouse at pos in graph's pixels: the energy
// of the nearest point in whole keV, then per shown curve its legend text,
// taken from legends (the graph that carries them), and its value there.
// Empty outside the plot area or when the graph has no points.
std::string ReadOutText(const CGraphView& graph, const CGraphView& legends, QPoint pos);

class GraphReadOut : public QObject {
    Q_OBJECT

public:
    // Watches graphs (the first carries the legends); the box lives as long
    // as owner.
    GraphReadOut(QWidget& owner, const std::vector<CGraphView*>& graphs);

    // The box, shown only while it has something to say.
    const QLabel& Box() const { return *m_box; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAt(const CGraphView& graph, QPoint pos);

    std::vector<CGraphView*> m_graphs;
    QLabel* m_box;
};
