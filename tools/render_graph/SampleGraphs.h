// The three graphs filled as the main window fills them, from two made-up
// measurements: for looking at the pictures and for timing their repaint.
#pragma once

class CGraphView;

namespace samples {

enum class GraphKind { Main, LowZoom, PotassiumZoom };

// Sets view up as the main window would: margins, point marks off, both
// slots with spectrum and background curves, legend, notes, warning, titles,
// markers, ranges and grid step (texts only on the main graph).
void FillSampleGraph(CGraphView& view, GraphKind kind);

} // namespace samples
