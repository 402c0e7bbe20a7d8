// The translations installed for each language: the program's texts and
// Qt's own in English, or as written and Qt's in Japanese; the window-free
// lookup follows.
#include "platform/Translations.h"
#include "platform/DialogTemplate.h"
#include "platform/StringResource.h"

#include "app/Folders.h"
#include "translation/TextLookup.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The box is built afresh on each call and never shown, so the text comes from the translators
// installed at that moment; a box kept from before a language change would not test the change.
QString CancelButtonText()
{
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

class TranslationsTest : public ::testing::Test {
protected:
    // Installed translations outlive a test, so the suite's Japanese state is put back here.
    // GoogleTest runs TearDown even after a failed ASSERT has left the test body early.
    void TearDown() override { platform::InstallTranslations(UiLanguage::Japanese); }
};

TEST_F(TranslationsTest, StandardButtonsOfAMessageBoxAreJapanese)
{
    ASSERT_TRUE(platform::InstallQtJapaneseTranslations());
    EXPECT_EQ(CancelButtonText(), QStringLiteral("キャンセル"));
}

TEST_F(TranslationsTest, EnglishReplacesJapaneseAndBack)
{
    ASSERT_TRUE(platform::InstallTranslations(UiLanguage::Japanese));
    EXPECT_EQ(QStringLiteral("キャンセル"), CancelButtonText());

    ASSERT_TRUE(platform::InstallTranslations(UiLanguage::English));
    EXPECT_EQ(QStringLiteral("Cancel"), CancelButtonText());
    // The number 102 names a string here and a dialog template below; the two are looked up
    // separately.
    EXPECT_EQ(QStringLiteral("Preferences..."),
        platform::Translate("StringTable", platform::LoadResourceString(102)));
    EXPECT_EQ("Preferences...", platform::LoadTranslatedString(102));
    EXPECT_EQ(QStringLiteral("Show background"),
        platform::TranslateTemplateText(102, platform::FindDialogTemplate(102)->controls[6].text));
    EXPECT_EQ("Vellumir could not be initialised.", Translated("Folders", kPrepareFoldersFailedMessage));
    // Under another context the same text is not found, and stays as written.
    EXPECT_EQ(kPrepareFoldersFailedMessage, Translated("PrefRecord", kPrepareFoldersFailedMessage));

    // Going back must also take the English texts out: the folder message, found in English above,
    // has to come back as written.
    ASSERT_TRUE(platform::InstallTranslations(UiLanguage::Japanese));
    EXPECT_EQ(QStringLiteral("キャンセル"), CancelButtonText());
    EXPECT_EQ(kPrepareFoldersFailedMessage, Translated("Folders", kPrepareFoldersFailedMessage));
    EXPECT_EQ(platform::LoadResourceString(102), platform::LoadTranslatedString(102));
}

} // namespace
