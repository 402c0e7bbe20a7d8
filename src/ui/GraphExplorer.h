// Zooming and panning the main graph and the logarithmic vertical axis of
// all three graphs, beyond the design. On the main graph a drag marks an
// energy window (a band shows it meanwhile), the wheel zooms about the
// cursor's energy and pans with Shift, and a double click shows the whole
// range again. The window holds across display changes until a file is
// loaded; the axis choice is kept in "Vellumir.view". Left unused, the
// graphs show exactly the design's pictures.
#pragma once

#include "graph/ViewRange.h"

#include <QObject>
#include <optional>
#include <string>

class CGraphView;
class CTesseloDlg;
class QWidget;

class GraphExplorer : public QObject {
    Q_OBJECT

public:
    // A drag shorter than this many pixels is a click.
    static constexpr int kShortestDrag = 5;
    static constexpr double kZoomPerNotch = 1.25;
    // Shift+wheel moves the window by this share of its width a notch.
    static constexpr double kPanPerNotch = 0.1;

    // Lives as long as window; reads the axis choice from the work folder.
    explicit GraphExplorer(CTesseloDlg& window);

    // The end of every update: the window and the axis on the graphs that
    // the update pipeline has just filled and fitted.
    void AfterUpdate();

    // The main graph over range (held inside 0 to 3499 keV, at least 10 keV
    // wide) with its vertical range fitted to the points inside; the whole
    // range is the design's view.
    void ShowRange(graph::XRange range);
    // Back to the design's view of the main graph, by a full update.
    void ShowWhole();
    // A file was loaded: the update that follows shows the whole range.
    void ForgetRange() { m_range.reset(); }
    // The window shown: the zoomed one, or the whole range.
    graph::XRange Range() const { return m_range.value_or(graph::kWholeEnergyRange); }

    bool LogScale() const { return m_logScale; }
    // Switches the axis of all three graphs, keeps the choice and updates.
    void SetLogScale(bool on);

    // The band shown while dragging (for tests: hidden when not dragging).
    const QWidget& Band() const { return *m_band; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitMainGraph();
    void ApplyLogScale(CGraphView& graph);
    void OnWheel(const class QWheelEvent& event);
    void ShowBand(int fromX, int toX);
    // The energy under pixel column x of the main graph, x held to the plot area.
    double EnergyAt(int x) const;

    CTesseloDlg& m_window;
    CGraphView& m_main;
    std::optional<graph::XRange> m_range;
    bool m_logScale = false;
    std::string m_updateWarning; // the main graph's warning as the last update set it
    std::optional<int> m_dragFrom; // pixel column where the left button went down
    QWidget* m_band;
};

// The window's explorer; nullptr before the menus are added.
GraphExplorer* FindGraphExplorer(CTesseloDlg& window);
