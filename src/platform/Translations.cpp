/*
 * Loads Qt's own Japanese catalogue and installs it.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool InstallQtJapaneseTranslations()
{
    // Static because installTranslator keeps only the pointer, not a copy.
    static QTranslator translator;
    if (!translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

} // namespace platform
