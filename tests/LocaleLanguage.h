// Runs a window test as the program starts under a locale: LANG set to the
// given name with LC_ALL and LC_MESSAGES unset, and the translations the
// program installs for it at start. Afterwards the environment is as it was
// and the translations are those of a Japanese start.
#pragma once

#include "platform/Translations.h"
#include "translation/UiLanguage.h"

#include <QString>
#include <cstdlib>
#include <optional>
#include <string>

// Kana, kanji and the full-width forms: what no English text holds.
inline bool HasJapanese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

class ScopedLocaleLanguage {
public:
    explicit ScopedLocaleLanguage(const char* lang)
    {
        for (Variable& variable : m_saved) {
            if (const char* value = std::getenv(variable.name))
                variable.value = value;
        }
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", lang, 1);
        m_installed = platform::InstallTranslations(UiLanguageFromEnvironment());
    }
    ~ScopedLocaleLanguage()
    {
        for (const Variable& variable : m_saved) {
            if (variable.value)
                setenv(variable.name, variable.value->c_str(), 1);
            else
                unsetenv(variable.name);
        }
        platform::InstallTranslations(UiLanguage::Japanese);
    }
    ScopedLocaleLanguage(const ScopedLocaleLanguage&) = delete;
    ScopedLocaleLanguage& operator=(const ScopedLocaleLanguage&) = delete;

    // Whether the translations could be installed.
    bool Installed() const { return m_installed; }

private:
    struct Variable {
        const char* name;
        std::optional<std::string> value;
    };
    Variable m_saved[3] = { { "LC_ALL", {} }, { "LC_MESSAGES", {} }, { "LANG", {} } };
    bool m_installed = false;
};
