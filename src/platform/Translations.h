// The user interface's language: the program's English texts from the
// translation file built into the program, or its Japanese ones as written;
// Qt's own texts (button labels of message boxes, the file and colour
// dialogs) in the same language.
#pragma once

#include "translation/UiLanguage.h"

#include <QString>

namespace platform {

// Loads Qt's Japanese translations into the running application; false when
// they are not installed, and Qt's texts then stay in English.
bool InstallQtJapaneseTranslations();

// Installs the translations of language into the running application,
// replacing those installed before: for English the program's English texts
// and Qt's own English; for Japanese the program's texts as written and
// Qt's Japanese. The window-free code's texts (Translated) follow. false
// when a translation file could not be loaded.
bool InstallTranslations(UiLanguage language);

// The text of a CP932 literal marked QT_TRANSLATE_NOOP(context, text), in the
// user interface's language.
QString Translate(const char* context, const char* cp932);

// A text of dialog template templateId; its context is "Dialog<templateId>".
QString TranslateTemplateText(int templateId, const char* cp932);

} // namespace platform
