// The main window speaks the language of the locale it starts under:
// English under an English locale, Japanese, as designed, under any other.
#include "../spectrum/CaseName.h"
#include "LocaleLanguage.h"
#include "MainWindowTestBase.h"

#include "platform/Text.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>

namespace {

struct LanguageCase {
    const char* name;
    const char* lang; // the value of LANG
    const char* openSlot1; // the first item of the file menu
    const char* about; // the program menu's items
    const char* preferences;
    const char* alwaysBackground; // check box 1008
    const char* backgroundLegend; // the main graph's legend of slot 1's background, CP932
    const char* infoStart; // how slot 1's info panel begins once a file is loaded
};

const LanguageCase kEnglish { "English", "en_US.UTF-8", "Open into slot 1...", "&About Vellumir...",
    "Preferences...", "Show background", "Slot 1: BG        ", "02/25/2012 11:40:59\nVLM-0001\n" };
const LanguageCase kJapanese { "Japanese", "ja_JP.UTF-8", "その1を開く(&1)...", "Vellumir について(&A)...",
    "環境設定...", "常にBGを表示する", "その1：ＢＧ　　 　", "02/25/2012 11:40:59 測定\nVLM-0001\n" };

// A text as the menu shows it: a single '&' marks the mnemonic.
QString Shown(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

class MainWindowLanguageTest : public MainWindowTestBase, public ::testing::WithParamInterface<LanguageCase> {
protected:
    QList<QAction*> MenuItems(int index) const
    {
        const QList<QAction*> menus = Window().findChild<QMenuBar*>()->actions();
        return index < menus.size() && menus[index]->menu() != nullptr ? menus[index]->menu()->actions()
                                                                       : QList<QAction*>();
    }

    QList<QAction*> ProgramMenuItems() const
    {
        for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
            // Titled with the program's name and a mnemonic.
            if (menu->menu() != nullptr && menu->text().startsWith(QCoreApplication::applicationName()))
                return menu->menu()->actions();
        }
        return {};
    }

    ScopedLocaleLanguage language { GetParam().lang };
};

TEST_P(MainWindowLanguageTest, ProgramMenuControlsLegendsAndInfoPanel)
{
    ASSERT_TRUE(language.Installed());
    const LanguageCase& expected = GetParam();
    Start();
    const QList<QAction*> program = ProgramMenuItems();
    ASSERT_GE(program.size(), 4);
    EXPECT_EQ(platform::FromCP932(expected.about), program[program.size() - 3]->text());
    EXPECT_EQ(platform::FromCP932(expected.preferences), program.last()->text());
    EXPECT_EQ(platform::FromCP932(expected.alwaysBackground), Button(1008)->text());

    ChooseFile(1, MakeFile("slot1.ats"));
    EXPECT_EQ(std::string(expected.backgroundLegend), Main().GetLegendText(2));
    // The legends' columns line up in the fixed-pitch font: 18 places each.
    // The graph draws a legend 5 pixels narrower than its text: an English
    // one ends in a blank, as most Japanese ones do, so that none of it is cut.
    for (int curve = 1; curve <= CGraphView::kCurveCount; ++curve) {
        const std::string legend = Main().GetLegendText(curve);
        EXPECT_EQ(18u, legend.size()) << "curve " << curve;
        if (GetParam().lang == kEnglish.lang) {
            EXPECT_EQ(' ', legend.back()) << "curve " << curve;
        }
    }

    auto* info = qobject_cast<QLabel*>(Window().GetDlgItem(1013));
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(info->text().startsWith(platform::FromCP932(expected.infoStart)))
        << info->text().toStdString();
    const QRect needed = info->fontMetrics().boundingRect(
        QRect(0, 0, info->width(), 100000), Qt::TextWordWrap | info->alignment(), info->text());
    EXPECT_TRUE(info->rect().contains(needed))
        << "the info panel needs " << needed.width() << "x" << needed.height() << " in " << info->width()
        << "x" << info->height();
}

// The file menu's items are the ones a user meets first.
class FileMenuLanguageTest : public MainWindowLanguageTest { };

TEST_P(FileMenuLanguageTest, OpensIntoSlot1First)
{
    ASSERT_TRUE(language.Installed());
    Start();
    const QList<QAction*> file = MenuItems(0);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(Shown(platform::FromCP932(GetParam().openSlot1)).toStdString(),
        Shown(file.first()->text()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Locales, MainWindowLanguageTest, ::testing::Values(kEnglish, kJapanese), CaseName());
INSTANTIATE_TEST_SUITE_P(Locales, FileMenuLanguageTest, ::testing::Values(kEnglish, kJapanese), CaseName());

} // namespace
