// Template 140: peak counts and activities in the nuclide windows. The table
// is placed over the frame 1200 and the sampling dates' editors over 1205
// (slot 1) and 1210 (slot 2) when the dialog is initialised.
#include "platform/DialogTemplate.h"

namespace platform {

const DialogTemplate& DialogTemplate140()
{
    using namespace ctl;
    static const DialogTemplate t { 140, "核種ウィンドウの計数", 680, 290, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu | dlg::Resizable,
        {
            { 1200, ControlKind::Text, "", 7, 7, 666, 170, 0 },
            { 1201, ControlKind::Text, "", 7, 181, 666, 56, 0 },
            { 1204, ControlKind::CheckBox, "その1 採取日時:", 7, 244, 64, 10, TabStop },
            { 1205, ControlKind::Text, "", 72, 242, 80, 13, 0 },
            { 1209, ControlKind::CheckBox, "その2 採取日時:", 160, 244, 64, 10, TabStop },
            { 1210, ControlKind::Text, "", 225, 242, 80, 13, 0 },
            { 1206, ControlKind::CheckBox, "ウィンドウをグラフに表示", 314, 244, 110, 10, TabStop },
            { 1211, ControlKind::PushButton, "試料情報(&S)...", 539, 241, 64, 14, TabStop },
            { 1207, ControlKind::PushButton, "効率の校正...", 609, 241, 64, 14, TabStop },
            { 1208, ControlKind::Text, "下限・上限はセルを編集して変えられます（ATSWindowDef.txt に保存）。",
                7, 271, 285, 10, 0 },
            { 1203, ControlKind::PushButton, "初期値に戻す", 491, 268, 58, 14, TabStop },
            { 1202, ControlKind::PushButton, "CSVで保存...", 555, 268, 60, 14, TabStop },
            { 2, ControlKind::PushButton, "閉じる", 623, 268, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
