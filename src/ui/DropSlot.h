// Which slot a dropped file goes to.
#pragma once

#include "platform/Rect.h"

#include <QPoint>

enum class DropSlot { Slot1, Slot2, Ask };

// Onto an info area: that slot; elsewhere the first empty slot; with both
// taken the user is asked. A rectangle holds its left and top edges, not its
// right and bottom ones.
DropSlot ChooseDropSlot(QPoint point, const platform::Rect& info1, const platform::Rect& info2, bool slot1Loaded,
                        bool slot2Loaded);
