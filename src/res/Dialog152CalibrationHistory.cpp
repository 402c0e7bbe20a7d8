// Template 152: every calibration saved, from the calibration log. The table
// is placed over the frame 1600 when the dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

const DialogTemplate& DialogTemplate152()
{
    using namespace ctl;
    static const DialogTemplate t { 152, QT_TRANSLATE_NOOP("Dialog152", "校正の履歴"), 640, 240, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu | dlg::Resizable,
        {
            { 1600, ControlKind::Text, "", 7, 7, 626, 200, 0 },
            { 1601, ControlKind::Text, "", 7, 214, 560, 20, 0 },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog152", "閉じる"), 583, 219, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
