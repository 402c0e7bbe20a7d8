// The three graphs of the main window drawn for one measurement alone, as
// pictures for a report.
#pragma once

#include "measurement/Measurement.h"
#include "spectrum/DerivedSpectra.h"

#include <QImage>

struct ReportGraphPictures {
    QImage main;
    QImage lowZoom;
    QImage potassiumZoom;
};

// The measurement shown as slot's curves (1 or 2) with the other slot empty, at
// the graphs' logical sizes times ratio; each picture's device pixel ratio
// is ratio.
ReportGraphPictures DrawReportGraphs(
    const Measurement& measurement, int slot, const DisplayOptions& display, bool markers, qreal ratio);

// The graphs' logical sizes in pixels.
inline constexpr int kReportMainGraphWidth = 760;
inline constexpr int kReportMainGraphHeight = 300;
inline constexpr int kReportZoomWidth = 372;
inline constexpr int kReportZoomHeight = 240;
