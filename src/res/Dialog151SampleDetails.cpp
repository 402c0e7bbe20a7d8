// Template 151: the sample details of both slots, one column each. The
// fields' editors are placed over the frames 15s2 .. 15s9 (s = 0 for slot 1,
// 2 for slot 2) when the dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// Describes dialog 151 as a grid with one row per detail and one column per slot, so that both
// samples can be filled in side by side. The table is built on the first call and the same object
// is returned from then on. A control of slot 2 has the id of its slot 1 counterpart plus 20, for
// example 1505 and 1525 for the weight, and a new row must keep that step.
const DialogTemplate& DialogTemplate151()
{
    using namespace ctl;
    // The columns span 60 to 185 and 195 to 320, so a slot 2 control lies 135 units to the right
    // of its slot 1 counterpart. The sampling date's row divides this width: the check box takes
    // 60 to 72 and the date's frame 74 to 185, which keeps the right edges aligned. Unlike the
    // frames, 1506 and 1526 are real check boxes, and 1501 and 1521 hold the file line above the
    // editable rows.
    static const DialogTemplate t { 151, QT_TRANSLATE_NOOP("Dialog151", "試料情報"), 327, 190, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "その1"), 60, 7, 125, 10, Centre },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "その2"), 195, 7, 125, 10, Centre },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "ファイル"), 7, 19, 50, 10, 0 },
            { 1501, ControlKind::Text, "", 60, 19, 125, 10, 0 },
            { 1521, ControlKind::Text, "", 195, 19, 125, 10, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "試料ID"), 7, 35, 50, 10, 0 },
            { 1502, ControlKind::Text, "", 60, 33, 125, 13, 0 },
            { 1522, ControlKind::Text, "", 195, 33, 125, 13, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "試料名"), 7, 51, 50, 10, 0 },
            { 1503, ControlKind::Text, "", 60, 49, 125, 13, 0 },
            { 1523, ControlKind::Text, "", 195, 49, 125, 13, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "容器"), 7, 67, 50, 10, 0 },
            { 1504, ControlKind::Text, "", 60, 65, 125, 13, 0 },
            { 1524, ControlKind::Text, "", 195, 65, 125, 13, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "重量 [g]"), 7, 83, 50, 10, 0 },
            { 1505, ControlKind::Text, "", 60, 81, 125, 13, 0 },
            { 1525, ControlKind::Text, "", 195, 81, 125, 13, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "採取日時"), 7, 99, 50, 10, 0 },
            { 1506, ControlKind::CheckBox, "", 60, 99, 12, 10, TabStop },
            { 1507, ControlKind::Text, "", 74, 97, 111, 13, 0 },
            { 1526, ControlKind::CheckBox, "", 195, 99, 12, 10, TabStop },
            { 1527, ControlKind::Text, "", 209, 97, 111, 13, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "依頼者"), 7, 115, 50, 10, 0 },
            { 1508, ControlKind::Text, "", 60, 113, 125, 13, 0 },
            { 1528, ControlKind::Text, "", 195, 113, 125, 13, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog151", "備考"), 7, 131, 50, 10, 0 },
            { 1509, ControlKind::Text, "", 60, 129, 125, 13, 0 },
            { 1529, ControlKind::Text, "", 195, 129, 125, 13, 0 },
            { kNoId, ControlKind::Text,
                QT_TRANSLATE_NOOP("Dialog151",
                    "空欄はファイルの値 (薄い字) のままです。入力した値は作業フォルダの SampleRegister.csv "
                    "に保存され、名前を変えたりコピーしたりしたファイルにも引き継がれます。"),
                7, 148, 313, 20, 0 },
            { 1, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog151", "保存"), 214, 171, 50, 14, TabStop | DefaultButton },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog151", "キャンセル"), 270, 171, 50, 14, TabStop },
        } };
    return t;
}

} // namespace platform
