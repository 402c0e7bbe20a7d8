// Template 130: the preferences dialog, a colour swatch and two pen-style
// lists per measurement slot.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// The two slots are laid out side by side, the second 123 units to the right of the first: the
// boxes start at 19 and 142, the swatches at 33 and 156, the lists at 63 and 186. All four lists
// take the same penStyles, so an index means the same style in each; a style inserted in the
// middle would shift the meaning of the indexes after it.
const DialogTemplate& DialogTemplate130()
{
    using namespace ctl;
    // The list index is the pen style: solid, dash, dot, dash-dot, dash-dot-dot.
    const std::vector<const char*> penStyles = {QT_TRANSLATE_NOOP("Dialog130", "実線"), "-------", ".......", "_._._._", "_.._.._"};
    // The lists are 52 to 68 high although their rows are 20 apart (76 and 96), since in Windows
    // templates a drop-down's height includes its opened list.
    static const DialogTemplate t{
        130, QT_TRANSLATE_NOOP("Dialog130", "環境設定"), 272, 159, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            {1, ControlKind::PushButton, "OK", 148, 137, 50, 14, TabStop | DefaultButton},
            {2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog130", "キャンセル"), 210, 137, 50, 14, TabStop},
            {kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog130", "スペクトル描画設定"), 7, 7, 257, 125, 0},
            {kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog130", "測定情報その1"), 19, 22, 110, 96, 0},
            {kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog130", "測定情報その2"), 142, 22, 110, 96, 0},
            {1030, ControlKind::BlackRect, "", 33, 36, 81, 31, 0},
            {1031, ControlKind::BlackRect, "", 156, 36, 81, 31, 0},
            {kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog130", "測定sp："), 26, 78, 29, 8, Right},
            {kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog130", "BGsp："), 26, 98, 29, 8, Right},
            {kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog130", "測定sp："), 149, 78, 29, 8, Right},
            {kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog130", "BGsp："), 149, 98, 29, 8, Right},
            {1032, ControlKind::DropDownList, "", 63, 76, 55, 68, TabStop, penStyles},
            {1033, ControlKind::DropDownList, "", 63, 96, 55, 58, TabStop, penStyles},
            {1034, ControlKind::DropDownList, "", 186, 76, 55, 68, TabStop, penStyles},
            {1035, ControlKind::DropDownList, "", 186, 96, 55, 52, TabStop, penStyles},
        }};
    return t;
}

} // namespace platform
