// The window's "試料情報(&S)..." and "校正の履歴(&H)...": details entered
// for a file follow its bytes into a renamed copy, show in the info panels
// and reach the report; the history lists what the log holds.
#include "MainWindowTestBase.h"

#include "calibration/CalibrationLog.h"
#include "platform/Text.h"
#include "ui/CCalibrationHistoryDlg.h"
#include "ui/CSampleDetailsDlg.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Enters details through the real dialog and reads them back from the panels, the report and the
// history. The dialog counts slots from 0 while ChooseFile counts from 1, so Edit(0, ...) belongs
// to slot 1.
class SampleDetailsMenuTest : public MainWindowTestBase {
protected:
    // Returns null after recording a failure when no item has this text, so a caller that goes on
    // to use the result should assert on it first.
    QAction* Command(const char* text) const
    {
        for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
            if (menu->text() != platform::FromCP932("解析(&A)"))
                continue;
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == platform::FromCP932(text))
                    return item;
            }
        }
        ADD_FAILURE() << "no item " << text;
        return nullptr;
    }

    // Enters a weight, a name and a sampling date for slot 1's file.
    void EnterForSlot1()
    {
        // Must be installed before the command is triggered, as the dialog is handed to it at that
        // moment.
        answerer.onDialog = [](platform::CDialog& d) {
            auto& details = static_cast<CSampleDetailsDlg&>(d);
            EXPECT_FALSE(details.Edit(1, CSampleDetailsDlg::Weight)->isEnabled()); // slot 2 holds nothing
            details.Edit(0, CSampleDetailsDlg::Weight)->setText(QStringLiteral("123.4"));
            details.Edit(0, CSampleDetailsDlg::Name)->setText(QStringLiteral(u"玄米"));
            // The sampling date is optional for each slot, so it is switched on before the date is
            // set.
            details.Dated(0)->click();
            details.SampledDate(0)->setDateTime(QDateTime(QDate(2012, 2, 20), QTime(8, 0)));
            qobject_cast<QAbstractButton*>(details.GetDlgItem(platform::IDOK))->click();
            return details.GetModalResult();
        };
        Command("試料情報(&S)...")->trigger();
        // Taken away again, so that a dialog opened later in the test is not filled in with these
        // values.
        answerer.onDialog = nullptr;
    }
};

TEST_F(SampleDetailsMenuTest, ARenamedCopyKeepsTheDetailsEnteredForItsBytes)
{
    Start();
    const std::string original = MakeFile("rice.ats");
    ChooseFile(1, original);
    ASSERT_NE(nullptr, Command("試料情報(&S)..."));
    EnterForSlot1();
    EXPECT_NE(std::string::npos, Text(1013).find("123.4 [g]")) << Text(1013);
    EXPECT_NE(std::string::npos, Text(1013).find("玄米")) << Text(1013);

    // The original is deleted once copied, so neither its path nor its name can lead to the
    // details; only the identical bytes can.
    const std::string renamed = std::filesystem::path(original).replace_filename("moved.ats").string();
    std::filesystem::copy_file(original, renamed);
    std::filesystem::remove(original);
    ChooseFile(2, renamed);
    EXPECT_NE(std::string::npos, Text(1014).find("123.4 [g]")) << Text(1014);
    EXPECT_NE(std::string::npos, Text(1014).find("玄米")) << Text(1014);
}

// The report shows each slot as the dialog counts it: the entered weight,
// and the sampling date of its own file or none.
TEST_F(SampleDetailsMenuTest, TheReportHasEachSlotsOwnDetails)
{
    Start();
    ChooseFile(1, MakeFile("rice.ats"));
    EnterForSlot1();
    AtsFile other;
    // The different id makes this file's bytes differ from the first one's. With equal bytes both
    // slots would share the details entered for slot 1.
    other.id = "VLM-0002";
    ChooseFile(2, MakeFile("other.ats", other));
    const std::string pdf = std::string(workFolder) + "report.pdf";
    answerer.savePaths.push_back(pdf);
    Command("報告書をPDFで保存...")->trigger();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), { QString::fromStdString(pdf), QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(60000));
    // pdftotext ends each page with a form feed, so splitting there gives the pages in order, slot
    // 1's first.
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    // Each detail's label and value are cells of their own.
    const auto shows = [](const QString& page, const QString& label, const QString& value) {
        // The gap between label and value may come out as spaces or line breaks, hence \s+. Both
        // texts are escaped so that the point in "123.4 g" matches only a point.
        return page.contains(QRegularExpression(
            QRegularExpression::escape(label) + QStringLiteral("\\s+") + QRegularExpression::escape(value)));
    };
    EXPECT_TRUE(shows(pages[0], QStringLiteral(u"重量"), QStringLiteral("123.4 g")))
        << pages[0].toStdString();
    EXPECT_TRUE(shows(pages[0], QStringLiteral(u"採取日時"), QStringLiteral(u"2012年02月20日 08:00")))
        << pages[0].toStdString();
    // 235.5 g is the weight from the second file itself, and the dash below stands for no sampling
    // date: nothing entered for slot 1 may show here.
    EXPECT_TRUE(shows(pages[1], QStringLiteral(u"重量"), QStringLiteral("235.5 g")))
        << pages[1].toStdString();
    EXPECT_TRUE(shows(pages[1], QStringLiteral(u"採取日時"), QStringLiteral(u"—"))) << pages[1].toStdString();
}

// Every row of the log, with nothing loaded; a damaged log says so.
TEST_F(SampleDetailsMenuTest, TheHistoryListsEveryCalibrationSaved)
{
    CalibrationRecord efficiency;
    efficiency.saved = "2026-01-05 09:30:07";
    efficiency.login = "sato";
    efficiency.geometry = "0";
    efficiency.nuclide = "137Cs";
    efficiency.efficiency = CalibratedEfficiency { 662, { 628, 700 }, 0.0227, 0.031 };
    efficiency.certificateBq = 1520;
    CalibrationRecord reference = efficiency;
    // Without an efficiency the record is listed as a reference spectrum, and its window column
    // stays empty.
    reference.efficiency.reset();
    reference.nuclide = "40K";
    std::string error;
    // Two separate calls, so the second has to add to the log the first one created and not
    // replace it.
    ASSERT_TRUE(AppendCalibrations(workFolder, { efficiency }, error)) << error;
    ASSERT_TRUE(AppendCalibrations(workFolder, { reference }, error)) << error;

    Start();
    QAction* history = Command("校正の履歴(&H)...");
    ASSERT_NE(nullptr, history);
    EXPECT_TRUE(history->isEnabled());
    QStringList kinds, windows;
    std::string state;
    // The lists grow at each opening while state is overwritten, so kinds and windows are compared
    // before the history is opened a second time.
    answerer.onDialog = [&](platform::CDialog& d) {
        QTableWidget* table = static_cast<CCalibrationHistoryDlg&>(d).Table();
        for (int row = 0; row < table->rowCount(); ++row) {
            kinds << table->item(row, CCalibrationHistoryDlg::Kind)->text();
            windows << table->item(row, CCalibrationHistoryDlg::Window)->text();
        }
        state = platform::GetWindowTextOf(d.GetDlgItem(1601));
        return platform::IDCANCEL;
    };
    history->trigger();
    EXPECT_EQ((QStringList { QStringLiteral(u"効率"), QStringLiteral(u"参照スペクトル") }), kinds);
    const QStringList expectedWindows { QStringLiteral(u"628 \u2013 700"), QString() }; // an en dash between
    EXPECT_EQ(expectedWindows, windows);
    EXPECT_EQ(0u, state.find("CalibrationLog.csv の 2 行")) << state;

    std::ofstream(std::string(workFolder) + kCalibrationLogName, std::ios::app) << "half a row\n";
    history->trigger();
    EXPECT_EQ(0u, state.find("CalibrationLog.csv を読めません: 4行目：")) << state;
}

} // namespace
