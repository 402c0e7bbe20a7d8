/*
 * Picks the slot for a dropped file by position first and by free slots second.
 */
#include "ui/DropSlot.h"

namespace {

bool Contains(const platform::Rect& rect, QPoint point)
{
    return point.x() >= rect.left && point.x() < rect.right && point.y() >= rect.top && point.y() < rect.bottom;
}

} // namespace

DropSlot ChooseDropSlot(QPoint point, const platform::Rect& info1, const platform::Rect& info2, bool slot1Loaded,
                        bool slot2Loaded)
{
    // Position wins even when that slot is loaded; where the areas overlap, info1 is tested first.
    if (Contains(info1, point))
        return DropSlot::Slot1;
    if (Contains(info2, point))
        return DropSlot::Slot2;
    if (!slot1Loaded)
        return DropSlot::Slot1;
    if (!slot2Loaded)
        return DropSlot::Slot2;
    return DropSlot::Ask;
}
