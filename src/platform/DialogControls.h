// Makes the Qt widget of one template control. Placement and message routing
// are the dialog's.
#pragma once

#include "platform/DialogTemplate.h"

class QWidget;

namespace platform {

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent);

} // namespace platform
