// The application icon: the spectrum on a dark rounded square.
#pragma once

#include <QImage>

namespace artwork {

// The icon's design for size (16 or 32 pixels; the 16-pixel one has thinner
// lines) drawn scale times larger: 2 gives the picture for a screen scaled
// to 2x, and the larger theme sizes are the 32-pixel design scaled up.
QImage DrawIcon(int size, double scale = 1.0);

} // namespace artwork
