// The fonts of the graphs, shared by every view: made with the first view
// that asks and released with the last one.
#pragma once

#include "platform/DrawTools.h"

#include <memory>

namespace graph {

// Heavy fixed-pitch gothic for titles, warning, legend, notes and markers:
// the regular glyphs struck twice, so that they stay legible at 12 pixels.
std::shared_ptr<const platform::Font> SharedTitleFont();

// Normal-weight fixed-pitch gothic for the grid labels.
std::shared_ptr<const platform::Font> SharedTickLabelFont();

} // namespace graph
