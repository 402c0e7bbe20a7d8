// Template 142: the lab's reference measurements. The list of stored
// references is placed over the frame 1400, the table of a new reference's
// activities over 1405 and its certificate date's editor over 1406 when the
// dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// Builds the control table of dialog 142 on the first call and returns that same object to each
// later caller, so FindDialogTemplate can hand out its address. The upper part is for viewing and
// deleting stored references, and the group box below gathers the file, activities and date of a
// new one. Entries with kNoId are fixed captions, while the numbered entries are the ones other
// code can address.
const DialogTemplate& DialogTemplate142()
{
    using namespace ctl;
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it untranslated, so the
    // text has to be looked up under the same context, "Dialog142", when it is shown. Closing (2)
    // is the default button here, not adding (1407).
    static const DialogTemplate t { 142, QT_TRANSLATE_NOOP("Dialog142", "参照スペクトル"), 480, 326, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog142", "登録済みの参照スペクトル (容器ごと):"), 7, 7, 300, 10, 0 },
            { 1400, ControlKind::Text, "", 7, 19, 466, 92, 0 },
            { 1401, ControlKind::Text, "", 7, 115, 400, 40, 0 },
            { 1402, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog142", "削除"), 413, 115, 60, 14, TabStop },
            { kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Dialog142", "参照スペクトルの追加"), 7, 160, 466, 140, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog142", "ファイル:"), 14, 176, 40, 10, 0 },
            { 1403, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog142", "(未選択)"), 56, 176, 340, 10, 0 },
            { 1404, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog142", "選択..."), 403, 173, 60, 14, TabStop },
            { 1405, ControlKind::Text, "", 14, 192, 250, 102, 0 },
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog142", "校正日時 (YYYY-MM-DD HH:MM):"), 274, 194, 190, 10, 0 },
            { 1406, ControlKind::Text, "", 274, 206, 100, 13, 0 },
            { kNoId, ControlKind::Text,
                QT_TRANSLATE_NOOP("Dialog142",
                    "線源の証明書にある校正日時の放射能 [Bq] と相対標準不確かさ (0 以上 1 未満、例 0.03) "
                    "を入力してください。空欄の核種は線源に含まれません。226Ra と 232Th は放射平衡の系列とし、"
                    "減衰は補正しません。ファイルには BG スペクトルが必要です。"),
                274, 224, 190, 52, 0 },
            { 1407, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog142", "追加"), 403, 280, 60, 14, TabStop },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog142", "閉じる"), 423, 306, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
