// Light bands over a graph where a nuclide window's channels are drawn, and
// lighter ones over its side bands: a transparent child laid over the graph,
// so that the graph's own pixels stay as they are and vanish with it.
#pragma once

#include "spectrum/WindowChannels.h"

#include <QWidget>
#include <vector>

class CGraphView;

class WindowBandOverlay : public QWidget {
public:
    // Lies over graph and follows its size; shown at once.
    explicit WindowBandOverlay(CGraphView& graph);

    void SetBands(std::vector<WindowOnGraph> bands);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CGraphView& m_graph;
    std::vector<WindowOnGraph> m_bands;
};
