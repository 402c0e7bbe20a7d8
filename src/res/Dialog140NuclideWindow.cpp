// Template 140: net counts in the nuclide windows. The table is placed over
// the frame 1200 when the dialog is initialised.
#include "platform/DialogTemplate.h"

namespace platform {

const DialogTemplate& DialogTemplate140()
{
    using namespace ctl;
    static const DialogTemplate t { 140, "核種ウィンドウの計数", 560, 262, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            { 1200, ControlKind::Text, "", 7, 7, 546, 196, 0 },
            { 1201, ControlKind::Text, "", 7, 208, 546, 24, 0 },
            { kNoId, ControlKind::Text, "下限・上限はセルを編集して変えられます（ATSWindowDef.txt に保存）。",
                7, 243, 330, 10, 0 },
            { 1202, ControlKind::PushButton, "CSVで保存...", 441, 241, 56, 14, TabStop },
            { 2, ControlKind::PushButton, "閉じる", 503, 241, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
