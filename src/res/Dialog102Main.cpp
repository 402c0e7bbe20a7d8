// Template 102: the main window.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// Describes the window as data: each row gives an id, a kind, a text, then left, top, width,
// height and style flags. The second slot's controls repeat the first's 101 units lower: the boxes
// start at 7 and 108, the texts at 17 and 118, the shift check boxes at 92 and 193, the arrows at
// 89 and 190. Move one set and the other must follow. Ids are unique within one dialog only; 1009,
// for example, also appears in templates 100 and 129.
const DialogTemplate& DialogTemplate102()
{
    using namespace ctl;
    // Row order matters for the radio buttons. By the Windows dialog convention a control with
    // Group opens a group that lasts until the next one, so 1005 to 1007 form one choice and 1018
    // to 1020 another; a button added to either belongs directly after its set. The black areas
    // share edges: 7 + 252 = 259 leaves a gap of 2 before 261, and 261 + 124 = 385 equals 7 + 378
    // of the upper one. The measurement texts are samples of eight lines, which the height of 72
    // has to hold.
    static const DialogTemplate t{
        102, "Vellumir (2012.05.01/02)", 502, 456, "ＭＳ Ｐゴシック", 9,
        dlg::Visible | dlg::Caption | dlg::WindowMenu | dlg::Resizable | dlg::MinimizeBox
            | dlg::MaximizeBox | dlg::AppWindow | dlg::AcceptFiles,
        {
            {1028, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "測定spシフト"), 395, 92, 53, 10, TabStop},
            {1021, ControlKind::UpDown, "", 451, 89, 21, 14, ArrowKeys},
            {1029, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "測定spシフト"), 395, 193, 53, 10, TabStop},
            {1022, ControlKind::UpDown, "", 451, 190, 21, 14, ArrowKeys},
            {1016, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "その1表示"), 403, 221, 46, 10, TabStop},
            {1017, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "その2表示"), 403, 233, 46, 10, TabStop},
            {1008, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "常にBGを表示する"), 403, 245, 70, 10, TabStop},
            {1033, ControlKind::DropDownList, "", 428, 259, 48, 54, TabStop, {"count", "cps"}},
            {1005, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog102", "測定スペクトル"), 404, 288, 59, 10, Group},
            {1006, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog102", "バックグラウンド"), 404, 301, 62, 10, 0},
            {1007, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog102", "[測定] - [BG]"), 404, 314, 56, 10, 0},
            {1018, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog102", "フィルタOFF"), 404, 342, 51, 10, Group},
            {1019, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog102", "5ch移動平均"), 404, 355, 54, 10, 0},
            {1020, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog102", "7ch移動平均"), 404, 368, 54, 10, 0},
            {1027, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "スケール正規化"), 403, 386, 63, 10, TabStop},
            {1030, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Dialog102", "主要マーカー表示"), 403, 399, 69, 10, TabStop},
            {1009, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog102", "atsファイルその1選択..."), 397, 417, 89, 14, TabStop},
            {1010, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog102", "atsファイルその2選択..."), 397, 435, 89, 14, TabStop},
            {1025, ControlKind::Text, "2", 477, 93, 15, 8, Group | Centre},
            {1001, ControlKind::PushButton, "Debug", 335, 442, 50, 14, TabStop | Hidden},
            {1000, ControlKind::BlackRect, "", 7, 7, 378, 192, 0},
            {1002, ControlKind::BlackRect, "", 7, 202, 252, 247, 0},
            {1003, ControlKind::BlackRect, "", 261, 202, 124, 247, 0},
            {1011, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog102", "測定情報その1"), 389, 7, 106, 98, 0},
            {1013, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog102", "2012/02/25 11:40:59 測定\nI-0203-1\n備考\n\n1000 [ml] / 0.0 [g]\n0 秒測定\n0.0 度\n(未読込)"),
             392, 17, 99, 72, Group},
            {1015, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog102", "スペクトル表示設定"), 389, 209, 106, 202, 0},
            {1012, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog102", "測定情報その2"), 389, 108, 106, 98, 0},
            {1014, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog102", "2012/02/25 11:40:59 測定\nI-0203-1\n備考\n\n1000 [ml] / 0.0 [g]\n0 秒測定\n0.0 度\n(未読込)"),
             392, 118, 99, 72, Group},
            {1026, ControlKind::Text, "2", 477, 194, 15, 8, Group | Centre},
            {1034, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog102", "縦軸："), 405, 261, 18, 8, Group},
            {1035, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog102", "表示スペクトル"), 396, 277, 93, 51, 0},
            {1036, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog102", "平滑化フィルタ設定"), 396, 331, 93, 51, 0},
            {1037, ControlKind::CheckBox, "GW", 464, 368, 21, 10, TabStop},
        }};
    return t;
}

} // namespace platform
