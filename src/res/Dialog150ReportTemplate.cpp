// Template 150: the report's settings. An edit field is placed over each
// frame 1501 ... 1509 when the dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// Describes dialog 150 as nine rows, each a caption beside an empty frame, followed by a note on
// the number format and the two closing buttons. The table is built once, on the first call, and
// shared by reference afterwards. The ids 1501 to 1509 also occur in template 151 with other
// meanings, so an id identifies a control only together with its template.
const DialogTemplate& DialogTemplate150()
{
    using namespace ctl;
    // Rows are 16 units apart: the frames start at 7, 23, 39 and so on to 135, with each caption 2
    // units lower to line up with the text. The last frame ends at 135 + 12 = 147 and the note
    // begins at 153, so another row means moving the note and buttons down and raising the height
    // 196 by 16.
    static const DialogTemplate t { 150, QT_TRANSLATE_NOOP("Dialog150", "報告書の設定"), 320, 196, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "事業所名:"), 7, 9, 78, 10, 0 },
            { 1501, ControlKind::Text, "", 88, 7, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "所在地:"), 7, 25, 78, 10, 0 },
            { 1502, ControlKind::Text, "", 88, 23, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "電話番号:"), 7, 41, 78, 10, 0 },
            { 1503, ControlKind::Text, "", 88, 39, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "報告書番号の形式:"), 7, 57, 78, 10, 0 },
            { 1504, ControlKind::Text, "", 88, 55, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "測定者:"), 7, 73, 78, 10, 0 },
            { 1505, ControlKind::Text, "", 88, 71, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "承認者:"), 7, 89, 78, 10, 0 },
            { 1506, ControlKind::Text, "", 88, 87, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "測定方法:"), 7, 105, 78, 10, 0 },
            { 1507, ControlKind::Text, "", 88, 103, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "検出器:"), 7, 121, 78, 10, 0 },
            { 1508, ControlKind::Text, "", 88, 119, 225, 12, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog150", "検出限界の記載:"), 7, 137, 78, 10, 0 },
            { 1509, ControlKind::Text, "", 88, 135, 225, 12, 0 },
            { kNoId, ControlKind::Text,
                QT_TRANSLATE_NOOP("Dialog150",
                    "報告書番号の形式: {yyyy} {yy} {mm} {dd} は発行日の年月日、{nnnn} は ReportCounter.txt "
                    "からの通し番号 (n の数の桁)。検出器が空欄なら測定ファイルの機器名を記します。"),
                7, 153, 306, 20, 0 },
            { 1, ControlKind::PushButton, "OK", 203, 177, 50, 14, TabStop | DefaultButton },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog150", "キャンセル"), 263, 177, 50, 14, TabStop },
        } };
    return t;
}

} // namespace platform
