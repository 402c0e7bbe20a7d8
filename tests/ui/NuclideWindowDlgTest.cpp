// The nuclide-window dialog: what its rows show, editing a window, its CSV,
// and the "解析(&A)" command with a damaged window file.
#include "MainWindowTestBase.h"

#include "app/Folders.h"
#include "platform/Text.h"
#include "spectrum/WindowDefFile.h"
#include "ui/CNuclideWindowDlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using Col = CNuclideWindowDlg::Column;

// 2 keV per channel; 400 counts at 662 keV over a background of 100 counts
// there, measured for 3600 s against 7200 s.
ATSInfo WorkedExample(int bgndTime)
{
    ATSInfo record {};
    record.loaded = 1;
    for (int i = 0; i < kATSChannels; ++i)
        record.eCalibration[i] = 2.0 * i;
    record.spectr[331] = 400;
    record.bgndSpectr[331] = 100;
    record.time = 3600;
    record.bgndTime = bgndTime;
    return record;
}

class NuclideWindowDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(saved, workFolder, sizeof workFolder);
        std::strcpy(workFolder, (folder.path() + QLatin1Char('/')).toLocal8Bit().constData());
        SetDefaultWindows(windows);
    }
    void TearDown() override { std::memcpy(workFolder, saved, sizeof workFolder); }

    QString Cell(int row, int column) const { return dialog->Table()->item(row, column)->text(); }
    QString Expected(const char* cp932) const { return platform::FromCP932(cp932); }

    void Open()
    {
        dialog = std::make_unique<CNuclideWindowDlg>(
            CNuclideWindowDlg::Slot { &slot1, 0 }, CNuclideWindowDlg::Slot { &slot2, 0 }, 512, windows);
        ASSERT_TRUE(dialog->Create());
    }

    QTemporaryDir folder;
    char saved[kFolderPathSize];
    EnergyWindow windows[kNuclideLineCount];
    ATSInfo slot1 = WorkedExample(7200);
    ATSInfo slot2 = WorkedExample(0);
    std::unique_ptr<CNuclideWindowDlg> dialog;
};

TEST_F(NuclideWindowDlgTest, RowsShowTheWorkedExample)
{
    Open();
    ASSERT_EQ(10, dialog->Table()->rowCount()); // five lines for each loaded slot
    const int row = 2; // slot 1, 662 keV
    EXPECT_EQ(Expected("その1"), Cell(row, Col::Measurement));
    EXPECT_EQ(Expected("137Cs"), Cell(row, Col::Nuclide));
    EXPECT_EQ(QStringLiteral("662"), Cell(row, Col::Energy));
    EXPECT_EQ(QStringLiteral("400.0"), Cell(row, Col::Gross));
    EXPECT_EQ(QStringLiteral("50.0"), Cell(row, Col::Background));
    EXPECT_EQ(Expected("350.0 ± 20.6"), Cell(row, Col::NetWithUncertainty));
    EXPECT_EQ(QStringLiteral("0.0972"), Cell(row, Col::NetRate));
    EXPECT_EQ(QStringLiteral("14.2"), Cell(row, Col::Threshold));
    EXPECT_EQ(QStringLiteral("31.2"), Cell(row, Col::Limit));
    EXPECT_EQ(Expected("検出"), Cell(row, Col::Decision));
    EXPECT_EQ(Expected("不検出"), Cell(3, Col::Decision)); // 796 keV: nothing there

    // Slot 2 has no background time: no background, threshold, limit or decision.
    EXPECT_EQ(Expected("その2"), Cell(7, Col::Measurement));
    EXPECT_EQ(Expected("400.0 ± 20.0"), Cell(7, Col::NetWithUncertainty));
    for (int column : { Col::Background, Col::Threshold, Col::Limit, Col::Decision })
        EXPECT_EQ(Expected("—"), Cell(7, column));
}

TEST_F(NuclideWindowDlgTest, SaysWhichWindowsShareChannels)
{
    Open();
    const std::string note = platform::GetWindowTextOf(dialog->GetDlgItem(1201));
    EXPECT_EQ(0u, note.find("605 keV / 662 keV")) << note;
    EXPECT_EQ(std::string::npos, note.find('\n')); // the defaults overlap there only
}

TEST_F(NuclideWindowDlgTest, EditedWindowCountsAgainAndIsKept)
{
    Open();
    dialog->Table()->item(7, Col::High)->setText(QStringLiteral("661")); // slot 2's 662 keV row
    EXPECT_EQ(661, dialog->Windows()[2].high);
    EXPECT_EQ(QStringLiteral("661.0"), Cell(2, Col::High)); // the same window for slot 1
    EXPECT_EQ(QStringLiteral("0.0"), Cell(2, Col::Gross));
    EnergyWindow read[kNuclideLineCount];
    ASSERT_EQ(0, ReadWindowDef(read));
    EXPECT_EQ(661, read[2].high);

    dialog->Table()->item(2, Col::Low)->setText(QStringLiteral("700")); // above its high end
    EXPECT_EQ(windows[2].low, dialog->Windows()[2].low);
    EXPECT_EQ(QString::number(windows[2].low, 'f', 1), Cell(2, Col::Low));
}

TEST_F(NuclideWindowDlgTest, CsvButtonWritesTheTable)
{
    ScriptedAnswerer answerer;
    const platform::ScopedModalAnswerer scoped(answerer);
    const QString path = folder.filePath(QStringLiteral("windows.csv"));
    answerer.savePaths.push_back(path.toStdString());
    Open();
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1202))->click();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(12, lines.size());
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(u"測定,核種,E [keV],下限 [keV],上限 [keV],ch数,グロス,BG,正味,1σ,正味 [cps],"
                             u"決定しきい値,検出限界,判定\r")
                  .toUtf8(),
        lines[0]);
    const QString low = CsvNumber(windows[2].low), high = CsvNumber(windows[2].high);
    EXPECT_EQ((QStringLiteral(u"その1,137Cs,662,") + low + QLatin1Char(',') + high
                  + QStringLiteral(u",33,400,50,350,") + CsvNumber(std::sqrt(425.0)) + QLatin1Char(',')
                  + CsvNumber(350.0 / 3600) + QLatin1Char(',') + CsvNumber(1.645 * std::sqrt(75.0))
                  + QLatin1Char(',') + CsvNumber(1.645 * 1.645 + 2 * 1.645 * std::sqrt(75.0))
                  + QStringLiteral(u",検出\r"))
                  .toUtf8(),
        lines[3]);
    EXPECT_EQ(QStringLiteral(u"その2,137Cs,662,") + low + QLatin1Char(',') + high
            + QStringLiteral(u",33,400,,400,20,0.1111111111111111,,,\r"),
        QString::fromUtf8(lines[8]));
}

class AnalysisMenuTest : public MainWindowTestBase {
protected:
    void TearDown() override
    {
        std::remove((std::string(workFolder) + kWindowDefFileName).c_str());
        MainWindowTestBase::TearDown();
    }
};

TEST_F(AnalysisMenuTest, DamagedWindowFileGivesDefaultsAndAMessage)
{
    Start();
    ChooseFile(1, MakeFile("sample.ats"));
    std::ofstream(std::string(workFolder) + kWindowDefFileName) << "662 700 600\n";
    int rows = -1;
    EnergyWindow shown[kNuclideLineCount] = {};
    answerer.onDialog = [&](platform::CDialog& dialog) {
        auto& windowsDialog = static_cast<CNuclideWindowDlg&>(dialog);
        rows = windowsDialog.Table()->rowCount();
        std::copy(windowsDialog.Windows(), windowsDialog.Windows() + kNuclideLineCount, shown);
        return platform::IDOK;
    };
    QAction* command = nullptr;
    for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
        if (menu->text() == platform::FromCP932("解析(&A)"))
            command = menu->menu()->actions().value(0);
    }
    ASSERT_NE(nullptr, command);
    EXPECT_EQ(platform::FromCP932("核種ウィンドウの計数..."), command->text());
    command->trigger();

    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(kWindowDefErrorMessage, answerer.messages[0].text);
    EXPECT_EQ(platform::MessageIcon::Stop, answerer.messages[0].icon);
    EXPECT_EQ(5, rows); // slot 1 only
    EXPECT_EQ(DefaultWindow(662).low, shown[2].low);
}

} // namespace
