// The system colour chooser, through the modal seam.
#pragma once

#include "platform/Color.h"

class QWidget;

namespace platform {

// Runs the modal colour chooser over owner, starting from colour. On OK it
// writes the chosen colour and returns true; on Cancel it returns false and
// leaves colour alone. The chooser's sixteen custom colours start white at
// every call, so colours defined in one run are not offered in the next, and
// nothing of the chooser is kept on disk.
bool PickColor(QWidget* owner, Color& colour);

} // namespace platform
