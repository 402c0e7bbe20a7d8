// Template 100: the about box.
#include "platform/DialogTemplate.h"

#include <QtGlobal>

namespace platform {

// The template is a function-local static, built on the first call and shared by later ones.
// QT_TRANSLATE_NOOP only marks a text for the translation tools, so what is stored here is the
// untranslated literal.
const DialogTemplate& DialogTemplate100()
{
    using namespace ctl;
    // The version macro must expand to a string literal, since it is joined with its neighbours at
    // compile time.
    static const DialogTemplate t{
        100, QT_TRANSLATE_NOOP("Dialog100", "Tesseloのﾊﾞｰｼﾞｮﾝ情報"), 291, 131, "ＭＳ Ｐゴシック", 9,
        dlg::ModalFrame | dlg::Caption | dlg::WindowMenu,
        {
            {kNoId, ControlKind::Icon, ":/res/icon_32.png", 26, 27, 18, 21, 0},
            {kNoId, ControlKind::Text, "Vellumir", 55, 27, 119, 8, 0},
            {kNoId, ControlKind::Text, "Version " VELLUMIR_VERSION " (C) 2026 Vellumir", 55, 40, 119, 8, 0},
            {1, ControlKind::PushButton, "OK", 234, 7, 50, 14, TabStop | DefaultButton},
            {kNoId, ControlKind::Text,
             QT_TRANSLATE_NOOP("Dialog100", "ATOMTEX社製AT1320Aベクレルモニタの生成する ats ファイルを読んで、スペクトルを表示するツールです。"),
             56, 60, 195, 16, 0},
            // Shows the logo; the about box sizes it to the picture.
            {1009, ControlKind::PushButton, "Button1", 197, 90, 87, 34, TabStop},
        }};
    return t;
}

} // namespace platform
