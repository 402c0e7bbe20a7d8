// Template 140: peak counts and activities in the nuclide windows. The table
// is placed over the frame 1200, the sampling dates' editors over 1205
// (slot 1) and 1210 (slot 2) and the screening level's over 1212 when the
// dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// The empty texts 1200, 1205, 1210 and 1212 reserve room for widgets laid over them, so their
// rectangles set the place and size of the table and editors. Labels have little slack beside
// them: 1204 ends at 7 + 70 = 77 and its editor starts at 78, so a longer translation needs both
// moved.
const DialogTemplate& DialogTemplate140()
{
    using namespace ctl;
    // The second slot's check box and editor lie 165 units right of the first's (7 to 172, 78 to
    // 243). The close button has the Windows Cancel id 2 and is also the default, so the dialog
    // has no separate OK. "&S" marks S as the keyboard shortcut of its button.
    static const DialogTemplate t { 140, QT_TRANSLATE_NOOP("Dialog140", "核種ウィンドウの計数"), 740, 330, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu | dlg::Resizable,
        {
            { 1200, ControlKind::Text, "", 7, 7, 726, 170, 0 },
            { 1201, ControlKind::Text, "", 7, 181, 726, 96, 0 },
            { 1204, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog140", "その1 採取日時:"), 7, 284, 70, 10, TabStop },
            { 1205, ControlKind::Text, "", 78, 282, 90, 13, 0 },
            { 1209, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog140", "その2 採取日時:"), 172, 284, 70, 10, TabStop },
            { 1210, ControlKind::Text, "", 243, 282, 90, 13, 0 },
            { 1206, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog140", "ウィンドウをグラフに表示"), 337, 284, 120, 10, TabStop },
            { 1211, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "試料情報(&S)..."), 599, 281, 64, 14, TabStop },
            { 1207, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "効率の校正..."), 669, 281, 64, 14, TabStop },
            { 1208, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog140", "下限・上限はセルを編集して変えられます（ATSWindowDef.txt に保存）。"),
                7, 311, 285, 10, 0 },
            { 1213, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog140", "スクリーニングレベル:"), 322, 311, 85, 10, 0 },
            { 1212, ControlKind::Text, "", 408, 308, 40, 13, 0 },
            { 1214, ControlKind::Text, "Bq/kg", 451, 311, 30, 10, 0 },
            { 1203, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "初期値に戻す"), 551, 308, 58, 14, TabStop },
            { 1202, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "CSVで保存..."), 615, 308, 60, 14, TabStop },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "閉じる"), 683, 308, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
