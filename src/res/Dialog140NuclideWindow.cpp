// Template 140: peak counts and activities in the nuclide windows. The table
// is placed over the frame 1200 and the sampling date's editor over 1205
// when the dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

const DialogTemplate& DialogTemplate140()
{
    using namespace ctl;
    static const DialogTemplate t { 140, QT_TRANSLATE_NOOP("Dialog140", "核種ウィンドウの計数"), 680, 290, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu | dlg::Resizable,
        {
            { 1200, ControlKind::Text, "", 7, 7, 666, 170, 0 },
            { 1201, ControlKind::Text, "", 7, 181, 666, 56, 0 },
            { 1204, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog140", "採取日に減衰補正:"), 7, 244, 84, 10, TabStop },
            { 1205, ControlKind::Text, "", 92, 242, 90, 13, 0 },
            { 1206, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog140", "ウィンドウをグラフに表示"), 194, 244, 120, 10, TabStop },
            { 1207, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "効率の校正..."), 609, 241, 64, 14, TabStop },
            { 1208, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog140", "下限・上限はセルを編集して変えられます（ATSWindowDef.txt に保存）。"),
                7, 271, 285, 10, 0 },
            { 1203, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "初期値に戻す"), 491, 268, 58, 14, TabStop },
            { 1202, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "CSVで保存..."), 555, 268, 60, 14, TabStop },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog140", "閉じる"), 623, 268, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
