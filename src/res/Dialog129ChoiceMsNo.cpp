// Template 129: which slot a dropped file replaces.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// Offers the two slots as plain buttons, with ids 1009 and 1010 as on the main window's buttons
// for choosing each slot's file.
const DialogTemplate& DialogTemplate129()
{
    using namespace ctl;
    // No row has DefaultButton, so neither slot is preset as the answer. Id 2 is the standard
    // Windows id for Cancel.
    static const DialogTemplate t{
        129, QT_TRANSLATE_NOOP("Dialog129", "測定情報の置き換え"), 253, 105, "MS Shell Dlg", 8,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            {2, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog129", "キャンセル"), 187, 77, 50, 14, TabStop},
            {kNoId, ControlKind::Text,
             QT_TRANSLATE_NOOP("Dialog129", "新しい ats ファイルが drop されました。\n\n測定情報その1、測定情報その2　のどちらと置き換えますか？"),
             19, 16, 213, 32, Group},
            {1009, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog129", "その1"), 125, 54, 50, 14, TabStop},
            {1010, ControlKind::PushButton, QT_TRANSLATE_NOOP("Dialog129", "その2"), 187, 54, 50, 14, TabStop},
        }};
    return t;
}

} // namespace platform
