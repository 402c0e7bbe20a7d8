// What the three graphs of the main window show, from two measurement slots
// and the display options: shared by the window's update and by anything
// that draws the same graphs for other slots (the reports). Defined with the
// update pipeline, in CTesseloDlgUpdate.cpp.
#pragma once

#include "measurement/Measurement.h"
#include "spectrum/DerivedSpectra.h"

class CGraphView;

struct GraphSet {
    CGraphView* main;
    CGraphView* lowZoom;
    CGraphView* potassiumZoom;
};

// Legends, marker switches, points, curves, notes, warning, axis titles and
// ranges of all three graphs, recomputed from scratch.
// A slot without a measurement is nullptr.
void ShowOnGraphs(const GraphSet& graphs, const Measurement* slot1, const Measurement* slot2,
    const DisplayOptions& options, bool markers);

// The curve colours and pen styles of the preference record on graph.
void ApplyCurveAppearance(CGraphView& graph);

// The smoothing weights: plain moving averages without "GW"; with it the
// filter file's, or the built-in ones when it is missing or damaged. The
// filter file's reading result (-1: damaged), 0 without "GW".
int SetUpSmoothingWeights(bool gw, double weights5[5], double weights7[7]);
