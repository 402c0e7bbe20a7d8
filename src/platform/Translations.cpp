/*
 * Switches the interface between its Japanese source texts and English ones, and looks up single
 * texts. CP932 literals become UTF-8 keys for Qt, which returns the key itself when no installed
 * translator knows it, so the program's Japanese texts need no translation file. The two
 * translators are function statics that live until exit, since Qt does not take ownership of an
 * installed translator.
 */
#include "platform/Translations.h"

#include "measurement/TextEncoding.h"
#include "platform/Text.h"
#include "translation/TextLookup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>

namespace platform {

namespace {

QTranslator& QtJapanese()
{
    static QTranslator translator;
    return translator;
}

QTranslator& ProgramEnglish()
{
    static QTranslator translator;
    return translator;
}

std::string TranslatedCP932(const char* context, const char* cp932)
{
    return ToCP932(Translate(context, cp932));
}

} // namespace

bool InstallQtJapaneseTranslations()
{
    QTranslator& translator = QtJapanese();
    if (translator.isEmpty()
        && !translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

bool InstallTranslations(UiLanguage language)
{
    // Both translators and the lookup go first, so a failed load leaves the program's texts as
    // written rather than in the previous language.
    QCoreApplication::removeTranslator(&QtJapanese());
    QCoreApplication::removeTranslator(&ProgramEnglish());
    SetTextLookup(nullptr);
    if (language == UiLanguage::Japanese)
        return InstallQtJapaneseTranslations();
    QTranslator& english = ProgramEnglish();
    if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/vellumir_en.qm")))
        return false;
    SetTextLookup(&TranslatedCP932);
    return QCoreApplication::installTranslator(&english);
}

QString Translate(const char* context, const char* cp932)
{
    // lupdate keeps the UTF-8 of the source file; the CP932 bytes decode to it.
    const std::string utf8 = CP932ToUtf8(cp932 != nullptr ? cp932 : "");
    return QCoreApplication::translate(context, utf8.c_str());
}

QString TranslateTemplateText(int templateId, const char* cp932)
{
    const std::string context = "Dialog" + std::to_string(templateId);
    return Translate(context.c_str(), cp932);
}

} // namespace platform
