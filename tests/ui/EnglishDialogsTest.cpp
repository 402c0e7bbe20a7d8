// Every dialog of the Analysis menu, and those the nuclide dialog opens,
// under an English locale with a measurement loaded: no Japanese in any
// title, label, button, table header or cell, or hint of an edit field.
#include "LocaleLanguage.h"
#include "MainWindowTestBase.h"

#include "ui/CCalibrationHistoryDlg.h"
#include "ui/CEfficiencyCalibrationDlg.h"
#include "ui/CNuclideWindowDlg.h"
#include "ui/CReferenceSpectraDlg.h"
#include "ui/CReportTemplateDlg.h"
#include "ui/CSampleDetailsDlg.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The Japanese texts that dialog shows, each with where it is.
std::vector<std::string> JapaneseIn(const QWidget& dialog)
{
    // The hits are gathered, not asserted on, so one Japanese label does not hide the next. An
    // empty list means that the dialog passes.
    std::vector<std::string> found;
    const auto check = [&found](const QString& where, const QString& text) {
        if (HasJapanese(text))
            found.push_back((where + QStringLiteral(": ") + text).toStdString());
    };
    check(QStringLiteral("title"), dialog.windowTitle());
    // findChildren() searches the whole widget tree, so labels nested inside group boxes or other
    // containers are covered too; the loops below rely on the same.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        check(QStringLiteral("label"), label->text());
    // The base class takes in push buttons, check boxes and radio buttons alike.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        check(QStringLiteral("button"), button->text());
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        check(QStringLiteral("group"), box->title());
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        check(QStringLiteral("hint"), edit->placeholderText());
    for (const QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // A column without a header item gives null here, as does a cell that was never filled
            // in item() below; neither has a text to check.
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                check(QStringLiteral("header"), header->text());
            for (int row = 0; row < table->rowCount(); ++row) {
                if (const QTableWidgetItem* item = table->item(row, column))
                    check(QStringLiteral("cell"), item->text());
            }
        }
    }
    return found;
}

class EnglishDialogsTest : public MainWindowTestBase {
protected:
    // Members are constructed before SetUp() and the test body run, so the window that Start()
    // opens is already built under this locale.
    ScopedLocaleLanguage english { "en_US.UTF-8" };
};

TEST_F(EnglishDialogsTest, NoDialogShowsJapanese)
{
    ASSERT_TRUE(english.Installed());
    Start();
    AtsFile file;
    file.remark = "ventilation filter";
    // The nuclide item of the menu stays disabled until a measurement is loaded, and trigger() on
    // a disabled action does nothing.
    ChooseFile(1, MakeFile("filter.ats", file));

    std::set<std::string> seen;
    // This handler is entered again while it runs: a click on a button of the nuclide dialog opens
    // a further dialog, which is checked and cancelled before click() returns.
    answerer.onDialog = [this, &seen](platform::CDialog& dialog) {
        // typeid on a reference to a polymorphic object names its actual class, and the set keeps
        // one entry however often a dialog opens.
        seen.insert(typeid(dialog).name());
        for (const std::string& text : JapaneseIn(dialog))
            ADD_FAILURE() << dialog.windowTitle().toStdString() << " " << text;
        if (dynamic_cast<CNuclideWindowDlg*>(&dialog) != nullptr) {
            for (int button : { 1207, 1211 }) // the calibration and the sample details
                qobject_cast<QAbstractButton*>(dialog.GetDlgItem(button))->click();
        }
        return static_cast<int>(platform::IDCANCEL);
    };
    QMenu* analysis = nullptr;
    for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
        // The comparison includes the mnemonic. A menu bar still in Japanese leaves the pointer
        // null and ends the test at the assertion below.
        if (menu->text() == QStringLiteral("&Analysis"))
            analysis = menu->menu();
    }
    ASSERT_NE(nullptr, analysis);
    for (QAction* item : analysis->actions()) {
        if (!item->isSeparator() && !item->text().contains(QLatin1String("PDF")))
            item->trigger();
    }
    // The handler holds a reference to the local set, so it must be gone before this function
    // returns.
    answerer.onDialog = nullptr;

    const std::set<std::string> dialogs { typeid(CNuclideWindowDlg).name(),
        typeid(CEfficiencyCalibrationDlg).name(), typeid(CSampleDetailsDlg).name(),
        typeid(CReportTemplateDlg).name(), typeid(CReferenceSpectraDlg).name(),
        typeid(CCalibrationHistoryDlg).name() };
    // Equality works both ways: a dialog that never opened fails here, although it had no text to
    // complain of, and so does an unexpected one.
    EXPECT_EQ(dialogs, seen);
    // A message box fails the test whatever its language.
    for (const std::string& text : answerer.MessageTexts())
        ADD_FAILURE() << "a message: " << text;
}

} // namespace
