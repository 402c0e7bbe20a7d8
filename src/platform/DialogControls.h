// Makes the Qt widget of one template control. Placement and message routing
// are the dialog's.
#pragma once

#include "platform/DialogTemplate.h"

class QComboBox;
class QWidget;

namespace platform {

// Its text (and a drop-down list's items) in the user interface's language,
// translated under the context of template templateId.
QWidget* CreateControlWidget(const ControlTemplate& control, int templateId, QWidget* parent);

// A drop-down list's template height is its height with the list dropped:
// the list shows as many rows as fit below the closed box, and scrolls when
// it has more.
void SetDroppedHeight(QComboBox& combo, int droppedHeight);

} // namespace platform
