// The main graph of the window drawn for one measurement alone, as a
// picture for a report: the measurement's curves only, legends without slot
// names, and the shift its numbers were counted with.
#pragma once

#include "measurement/Measurement.h"
#include "spectrum/DerivedSpectra.h"

#include <QImage>

// The measurement as the window's display options draw it (their slots'
// shifts set aside for shift, in channels), at the graph's logical size
// times ratio; the picture's device pixel ratio is ratio.
QImage DrawReportGraph(
    const Measurement& measurement, int shift, const DisplayOptions& display, bool markers, qreal ratio);

// The graph's logical size in pixels.
inline constexpr int kReportGraphWidth = 760;
inline constexpr int kReportGraphHeight = 250;
