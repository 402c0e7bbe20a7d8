// Template 141: efficiencies from a reference measurement. The table is
// placed over the frame 1300 when the dialog is initialised.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// The two slots form one radio group: 1301 carries Group and 1302 does not, so 1302 must stay
// directly behind it. The close button, not the save button, is the default.
const DialogTemplate& DialogTemplate141()
{
    using namespace ctl;
    // The adjacent pieces of the instruction are joined into one literal, and the joined text is
    // the key for its translation; changing any piece needs the translation updated. It starts at
    // 141, below the table frame, which ends at 24 + 112 = 136.
    static const DialogTemplate t { 141, QT_TRANSLATE_NOOP("Dialog141", "効率の校正"), 440, 206, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            { kNoId, ControlKind::Text, QT_TRANSLATE_NOOP("Dialog141", "標準線源の測定:"), 7, 9, 60, 10, 0 },
            { 1301, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog141", "その1"), 70, 8, 40, 10, Group | TabStop },
            { 1302, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Dialog141", "その2"), 112, 8, 40, 10, 0 },
            { 1303, ControlKind::Text, "", 160, 9, 273, 10, 0 },
            { 1300, ControlKind::Text, "", 7, 24, 426, 112, 0 },
            { kNoId, ControlKind::Text,
                QT_TRANSLATE_NOOP("Dialog141",
                    "標準線源 (認証標準物質、40K には KCl) の放射能 [Bq]、その相対標準不確かさ [%] と基準日 "
                    "(yyyy/mm/dd) "
                    "を入力してください。空欄の線は保存されません。基準日が空欄なら減衰は補正しません。"),
                7, 141, 426, 28, 0 },
            { 1304, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog141", "保存"), 323, 184, 50, 14, TabStop },
            { 2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog141", "閉じる"), 383, 184, 50, 14, TabStop | DefaultButton },
        } };
    return t;
}

} // namespace platform
