// Template 140: net counts in the nuclide windows. The table is placed over
// the frame 1200 when the dialog is initialised.
#include "platform/DialogTemplate.h"

namespace platform {

const DialogTemplate& DialogTemplate140()
{
    using namespace ctl;
    static const DialogTemplate t { 140, "核種ウィンドウの計数", 470, 196, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            { 1200, ControlKind::Text, "", 7, 7, 456, 130, 0 },
            { 1201, ControlKind::Text, "", 7, 142, 456, 24, 0 },
            { kNoId, ControlKind::Text, "下限・上限はセルを編集して変えられます（ATSWindowDef.txt に保存）。",
                7, 177, 285, 10, 0 },
            { 1202, ControlKind::PushButton, "CSVで保存...", 351, 175, 56, 14, TabStop },
            { 2, ControlKind::PushButton, "閉じる", 413, 175, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
