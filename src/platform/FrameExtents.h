// The frame that the window manager puts around a top-level window: its
// title bar and borders. Known before the window is first shown, so that the
// window can be placed and sized by its outer rectangle from the start.
#pragma once

#include <QMargins>

class QWidget;

namespace platform {

// The frame's widths in the window's logical pixels, as the X11 window
// manager reports it (_NET_FRAME_EXTENTS), asking for an estimate first when
// the window is not shown yet (_NET_REQUEST_FRAME_EXTENTS). Zero margins
// without a window manager, on a platform other than X11, or when the window
// manager does not answer.
QMargins QueryFrameExtents(const QWidget& window);

} // namespace platform
