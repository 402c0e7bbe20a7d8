/*
 * Adds three entries to Qt's application-wide substitution table, consulted when a requested face
 * is not installed.
 */
#include "platform/Fonts.h"

#include "platform/Text.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace platform {

void RegisterFontSubstitutes()
{
    QFont::insertSubstitution(FromCP932("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(FromCP932("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    // The family is looked up once, at the time of the call.
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"),
                              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

} // namespace platform
