// Qt's standard buttons speak Japanese once the translations are installed.
#include "platform/Translations.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(TranslationsTest, StandardButtonsOfAMessageBoxAreJapanese)
{
    ASSERT_TRUE(platform::InstallQtJapaneseTranslations());
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
}
