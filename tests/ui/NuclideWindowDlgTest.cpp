// The nuclide-window dialog: what its rows show, editing a window (refused,
// asked about, reset), its CSV, and the "解析(&A)" command with a damaged
// window file.
#include "MainWindowTestBase.h"

#include "UiAnswerer.h"
#include "app/Folders.h"
#include "calibration/CalibrationLog.h"
#include "platform/Text.h"
#include "sample/SampleRegister.h"
#include "settings/DialogSizeFile.h"
#include "spectrum/Activity.h"
#include "spectrum/EfficiencyDefFile.h"
#include "spectrum/WindowDefFile.h"
#include "spectrum/WindowEdit.h"
#include "ui/CEfficiencyCalibrationDlg.h"
#include "ui/CNuclideWindowDlg.h"
#include "ui/CSampleDetailsDlg.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using Col = CNuclideWindowDlg::Column;

// 2 keV per channel over a flat continuum of 20 counts, with 400 counts at
// 662 keV; the background is a flat 10 counts per channel. 800 g in the
// 1000 ml container, measured for 3600 s against bgndTime (0: no background).
std::optional<Measurement> WorkedExample(double bgndTime)
{
    Measurement record;
    record.format = MeasurementFormat::Ats;
    record.ats = AtsDetails {};
    record.ats->eCalibrationHeader = 512;
    record.background = Spectrum {};
    for (int i = 0; i < 512; ++i) {
        record.foreground.calibration.table.push_back(2.0 * i);
        record.foreground.counts.push_back(20);
        record.background->counts.push_back(10);
    }
    record.background->calibration = record.foreground.calibration;
    record.foreground.counts[331] += 400;
    record.foreground.liveTime = 3600;
    record.background->liveTime = bgndTime;
    record.weightGrams = 800;
    record.foreground.start = "2012-10-03T09:41:27";
    if (bgndTime == 0)
        record.background.reset();
    return record;
}

class NuclideWindowDlgTest : public ::testing::Test {
protected:
    // workFolder is a buffer shared by the whole process, so its old content is kept for
    // TearDown(). The slash at the end is needed because file names are appended to it directly.
    void SetUp() override
    {
        std::memcpy(saved, workFolder, sizeof workFolder);
        std::strcpy(workFolder, (folder.path() + QLatin1Char('/')).toLocal8Bit().constData());
        SetDefaultWindows(windows);
    }
    // Puts the shared folder back for the tests that run after this one in the same process.
    void TearDown() override { std::memcpy(workFolder, saved, sizeof workFolder); }

    QString Cell(int row, int column) const { return dialog->Table()->item(row, column)->text(); }
    // Cells hold Unicode text, so a narrow literal is decoded as CP932 before the comparison.
    // Notes() returns a narrow string instead, which the tests search with narrow literals
    // directly.
    QString Expected(const char* cp932) const { return platform::FromCP932(cp932); }
    std::string Notes() const { return platform::GetWindowTextOf(dialog->GetDlgItem(1201)); }

    // Each line holds the container code, the line's energy in keV, the efficiency and its
    // relative uncertainty: "0 662 0.02 0.05" is 0.02 ± 5 % at 662 keV in container 0.
    void WriteEfficiencies(const char* text) const
    {
        std::ofstream(std::string(workFolder) + kEfficiencyDefFileName, std::ios::binary) << text;
    }

    // With keyed, each slot's file has a digest, under which its details
    // are kept.
    void Open(int shift1 = 0, bool damagedWindowFile = false, bool keyed = false)
    {
        dialog = std::make_unique<CNuclideWindowDlg>(
            CNuclideWindowDlg::Slot {
                &slot1, shift1, folder.filePath(slot1Name).toStdString(), keyed ? kDigest1 : std::string() },
            CNuclideWindowDlg::Slot { &slot2, 0, {}, keyed ? kDigest2 : std::string() }, windows);
        if (damagedWindowFile)
            dialog->SetWindowFileDamaged();
        ASSERT_TRUE(dialog->Create());
    }

    // The register's row of a digest; an empty entry when there is none.
    SampleEntry Registered(const std::string& sha256) const
    {
        SampleRegister sampleRegister;
        std::string error;
        EXPECT_NE(RegisterState::Damaged, ReadSampleRegister(workFolder, sampleRegister, error)) << error;
        const SampleEntry* entry = sampleRegister.Find(sha256);
        return entry ? *entry : SampleEntry();
    }

    // The number before " ± " in a cell.
    double Value(int row, int column) const
    {
        return Cell(row, column).section(QLatin1Char(' '), 0, 0).toDouble();
    }

    const std::string kDigest1 = std::string(64, '1');
    const std::string kDigest2 = std::string(64, '2');
    UiAnswerer answerer;
    platform::ScopedModalAnswerer scopedAnswerer { answerer };
    QTemporaryDir folder;
    char saved[kFolderPathSize];
    EnergyWindow windows[kNuclideLineCount];
    std::optional<Measurement> slot1 = WorkedExample(7200);
    std::optional<Measurement> slot2 = WorkedExample(0);
    QString slot1Name = QStringLiteral("rice.ats");
    std::unique_ptr<CNuclideWindowDlg> dialog;
};

// Window 628.2 .. 695.8 keV: channels 315 .. 347 (f = 33 / 6), side bands
// of 3 x 20 counts each. Activities with 0.02 ± 5 % at 662 keV and 0.018 ±
// 5 % at 796 keV; the numbers were worked out apart from the program.
TEST_F(NuclideWindowDlgTest, RowsShowCountsActivitiesAndTheCaesiumSum)
{
    WriteEfficiencies("0 662 0.02 0.05\n0 796 0.018 0.05\n");
    slot1->geometry = "0";
    Open();
    ASSERT_EQ(12, dialog->Table()->rowCount()); // five lines and a summary for each loaded slot
    // The slot's label and method once, beside its six rows.
    EXPECT_EQ(Expected("その1\nrice.ats\nシフト 0ch"), Cell(0, Col::MeasurementSlot));
    EXPECT_EQ(6, dialog->Table()->rowSpan(0, Col::MeasurementSlot));
    EXPECT_EQ(Expected("ウィンドウ法"), Cell(0, Col::Method));
    EXPECT_EQ(6, dialog->Table()->rowSpan(0, Col::Method));
    const int row = 2; // slot 1, 662 keV
    EXPECT_EQ(Expected("137Cs"), Cell(row, Col::Nuclide));
    EXPECT_EQ(QStringLiteral("33"), Cell(row, Col::Channels));
    EXPECT_EQ(QStringLiteral("1060.0"), Cell(row, Col::Gross));
    EXPECT_EQ(QStringLiteral("660.0"), Cell(row, Col::Continuum));
    EXPECT_EQ(Expected("400.0 ± 72.3"), Cell(row, Col::NetWithUncertainty));
    EXPECT_EQ(QStringLiteral("114.3"), Cell(row, Col::Threshold));
    EXPECT_EQ(QStringLiteral("231.3"), Cell(row, Col::Limit));
    EXPECT_EQ(Expected("8.2 ± 1.5"), Cell(row, Col::ActivityWithUncertainty));
    EXPECT_EQ(QStringLiteral("2.3"), Cell(row, Col::ActivityThreshold));
    EXPECT_EQ(QStringLiteral("4.8"), Cell(row, Col::ActivityLimit));
    EXPECT_EQ(Expected("検出"), Cell(row, Col::Decision));
    EXPECT_EQ(Expected("不検出"), Cell(3, Col::Decision)); // 796 keV: continuum only
    EXPECT_EQ(Expected("—"), Cell(0, Col::ActivityWithUncertainty)); // no efficiency at 365 keV

    // Beside detected 137Cs the 605 keV row's limits are left out, with the reason.
    for (int column : { Col::Threshold, Col::Limit })
        EXPECT_EQ(QString(), Cell(1, column)) << column;
    EXPECT_EQ(0, Cell(1, Col::Note).indexOf(Expected("137Cs干渉"))) << Cell(1, Col::Note).toStdString();
    EXPECT_NE(std::string::npos, Notes().find("その1: 137Cs が検出されました。605 keV のウィンドウの側帯が"));

    // 134Cs (796 keV) + 137Cs = 8.16 + 0 Bq/kg, 1σ = √(1.53² + 1.74²); the
    // detection limits 4.8 and 5.8 Bq/kg add up to 10.6 Bq/kg.
    EXPECT_EQ(Expected("134Cs+137Cs"), Cell(5, Col::Nuclide));
    EXPECT_EQ(Expected("8.2 ± 2.3"), Cell(5, Col::ActivityWithUncertainty));
    EXPECT_EQ(QStringLiteral("10.6"), Cell(5, Col::ActivityLimit));
    EXPECT_EQ(Expected("スクリーニングレベル未満"), Cell(5, Col::Decision));
    EXPECT_EQ(Expected("ウィンドウ法 (容器 1000 [ml] の参照スペクトルなし) / スクリーニングレベル 50 Bq/kg"),
        Cell(5, kSumTextFirst));
    EXPECT_EQ(kSumTextLast - kSumTextFirst + 1, dialog->Table()->columnSpan(5, kSumTextFirst));

    // Slot 2 has no background: the peak over its continuum alone, a
    // "peak" rather than a detection, and no verdict.
    EXPECT_EQ(Expected("その2"), Cell(6, Col::MeasurementSlot));
    EXPECT_EQ(Expected("400.0 ± 68.5"), Cell(8, Col::NetWithUncertainty));
    EXPECT_EQ(Expected("ピークあり (BG未補正)"), Cell(8, Col::Decision));
    EXPECT_EQ(Expected("判定不可 (BG未補正)"), Cell(11, Col::Decision));
    EXPECT_EQ(Expected("BG未補正"), Cell(11, Col::Note));
    EXPECT_NE(std::string::npos,
        Notes().find("その2: BGスペクトルがないため (またはその測定時間がないため)、環境由来のピークは差し引かれていません。"));
    EXPECT_EQ(std::string::npos, Notes().find("その1: BG"));
    // Its GEOMETRY is empty.
    EXPECT_EQ(0, Cell(11, kSumTextFirst).indexOf(Expected("ウィンドウ法 (容器不明) /")));
    for (const char* old : { "基準値以下", "基準値超過" }) {
        for (int r = 0; r < dialog->Table()->rowCount(); ++r)
            EXPECT_EQ(-1, Cell(r, Col::Decision).indexOf(Expected(old)));
    }
}

TEST_F(NuclideWindowDlgTest, InvalidWindowsShowDashes)
{
    windows[4] = { 1100, 1200 }; // the table ends at 1022 keV: an empty window
    Open();
    for (const int row : { 4, 10 }) {
        EXPECT_EQ(QStringLiteral("0"), Cell(row, Col::Channels));
        for (int column : { Col::Gross, Col::NetWithUncertainty, Col::Limit, Col::Decision })
            EXPECT_EQ(Expected("—"), Cell(row, column)) << column;
    }
    EXPECT_EQ(Expected("—"), Cell(5, Col::Decision)); // no sum without activities
}

// A measurement without a live time (or its spectrum, calibration, or a
// background's time) is left out of the table, named in the notes, and
// calibrates nothing.
TEST_F(NuclideWindowDlgTest, AMeasurementThatCannotBeAnalysedIsLeftOutAndNamed)
{
    slot1->foreground.liveTime = 0;
    Open();
    ASSERT_EQ(6, dialog->Table()->rowCount()); // slot 2 alone
    EXPECT_EQ(Expected("その2"), Cell(0, Col::MeasurementSlot));
    const std::string refusal = "「" + folder.filePath(QStringLiteral("rice.ats")).toStdString()
        + "」にはライブタイム（TIME）がないため、解析できません。";
    EXPECT_EQ(0u, Notes().find(refusal)) << Notes();

    slot2->foreground.counts.clear();
    dialog = nullptr;
    Open();
    EXPECT_EQ(0, dialog->Table()->rowCount());
    EXPECT_NE(std::string::npos, Notes().find("には測定スペクトル（SPECTR）がないため")) << Notes();
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1207))->click(); // 効率の校正...
    EXPECT_EQ(0, answerer.dialogsShown);
    const std::vector<std::string> shown = answerer.MessageTexts();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].find(refusal)) << shown[0];
}

TEST_F(NuclideWindowDlgTest, NotesSayWhatTheResultsLack)
{
    WriteEfficiencies("0 662 0.02 0.05\n");
    // Slot 1's table now runs 1, 2, 4 and so on, while slot 2's still starts at 0, so the
    // calibration note must name slot 1 alone.
    slot1->foreground.calibration.table[0] = 1; // not whole keV from 0
    slot1->weightGrams = 0;
    Open();
    const std::string notes = Notes();
    // Position 0 means that the notes begin with the overlap. It is reported in both directions:
    // the side band of each line reaches into the other's window.
    EXPECT_EQ(0u, notes.find("605 keV / 662 keV")) << notes; // the default windows overlap there
    for (const char* note : { "その1: 校正のエネルギーが 0 keV から整数 keV の刻みではありません。",
             "その1: 重量 (WEIGHT) がないため", "その2: 効率が登録されていない線があります",
             "「効率の校正...」", "605 keV の側帯が 662 keV のウィンドウにかかっています。", "662 keV の側帯が 605 keV" })
        EXPECT_NE(std::string::npos, notes.find(note)) << note;
    EXPECT_EQ(std::string::npos, notes.find("その2: 校正")); // 2 keV steps from 0
}

TEST_F(NuclideWindowDlgTest, DamagedEfficiencyFileStopsActivities)
{
    // The uncertainty is left out, so the line has three numbers instead of four.
    WriteEfficiencies("0 662 0.02\n");
    Open();
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(std::string(kEfficiencyDefErrorMessage), answerer.messages[0].text);
    EXPECT_EQ(platform::MessageIcon::Stop, answerer.messages[0].icon);
    // The 0.02 could still be read from the line, but no activity may be worked out from a file
    // that has a fault.
    EXPECT_EQ(Expected("—"), Cell(2, Col::ActivityWithUncertainty));
    EXPECT_NE(std::string::npos, Notes().find("ATSEfficiencyDef.txt の記述に間違いがある"));
}

TEST_F(NuclideWindowDlgTest, DecayCorrectionToTheSamplingDate)
{
    WriteEfficiencies("0 365 0.05 0\n");
    slot1->foreground.counts[182] += 1000; // a 364 keV peak
    Open();
    const QString atMeasurement = Cell(0, Col::ActivityWithUncertainty);
    dialog->SamplingDate(0)->setDateTime(QDateTime(QDate(2012, 9, 25), QTime(9, 41)));
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1204))->click();
    // 8.0252 days before the measurement the iodine was twice as active.
    const double before = atMeasurement.section(QLatin1Char(' '), 0, 0).toDouble();
    const double after = Cell(0, Col::ActivityWithUncertainty).section(QLatin1Char(' '), 0, 0).toDouble();
    EXPECT_NEAR(before * std::pow(2.0, 8.0 / 8.0252), after, 0.2);

    slot1->foreground.start = "";
    Open();
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1204))->click();
    EXPECT_EQ(Expected("—"), Cell(0, Col::ActivityWithUncertainty));
    EXPECT_NE(std::string::npos, Notes().find("その1: 測定の日時 (DATE) を読めないため"));
}

TEST_F(NuclideWindowDlgTest, EditedWindowCountsAgainAndIsKept)
{
    Open();
    // The answer has to be in place before the edit, because setText() brings the box and has it
    // answered before it returns.
    answerer.messageAnswer = platform::IDOK; // keep it, though it misses 662 keV now
    dialog->Table()->item(8, Col::High)->setText(QStringLiteral("661")); // slot 2's 662 keV row
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(platform::MessageButtons::OkCancel, answerer.messages[0].buttons);
    EXPECT_EQ(661, dialog->Windows()[2].high);
    // The windows belong to the lines and not to the slots, so an edit in slot 2's row 8 shows in
    // slot 1's row 2 as well.
    EXPECT_EQ(QStringLiteral("661.0"), Cell(2, Col::High)); // the same window for slot 1
    EXPECT_EQ(QStringLiteral("16"), Cell(2, Col::Channels)); // 630 .. 660 keV
    EnergyWindow read[kNuclideLineCount];
    // A result of 0 means that the file was there and could be read, so the edit was saved at once
    // without a separate command.
    ASSERT_EQ(0, ReadWindowDef(workFolder, read));
    EXPECT_EQ(661, read[2].high);
}

// At its first opening the dialog is wide enough for every column, however
// long the file's name, within the screen's free area (the test runs once
// more on a 1366 x 768 screen). The size the user leaves it at comes back
// at the next opening.
TEST_F(NuclideWindowDlgTest, OpensWideEnoughForEveryColumnAndKeepsItsSize)
{
    WriteEfficiencies(
        "0 365 0.05 0.03\n0 605 0.04 0.03\n0 662 0.035 0.02\n0 796 0.03 0.03\n0 1460 0.012 0.8\n");
    slot1Name = QStringLiteral(u"2024-05-01_玄米_新潟県産_試料A-0123_再測定.ats");
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTableWidget& table = *dialog->Table();
    const auto& view = static_cast<const QAbstractItemView&>(table);
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible()) << "no column is cut";
    EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
    EXPECT_GE(table.horizontalHeader()->sectionSize(Col::Decision), view.sizeHintForColumn(Col::Decision));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = dialog->GetWindowRect().ToQRect();
    EXPECT_TRUE(area.contains(outer)) << outer.width() << " x " << outer.height();

    const std::string sizeFile = std::string(workFolder) + "NuclideWindowSize.txt";
    // Larger, as far as the screen's free area lets it grow.
    const QSize chosen = (outer.size() + QSize(40, 60)).boundedTo(area.size());
    dialog->MoveWindow(platform::Rect::FromQRect(QRect(outer.topLeft(), chosen)));
    dialog->EndDialog(platform::IDCANCEL);
    const std::optional<DialogSize> kept = ReadDialogSize(sizeFile);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(chosen, QSize(kept->width, kept->height));
    Open();
    EXPECT_EQ(chosen, dialog->GetWindowRect().ToQRect().size());

    // Left narrower than its columns need, it opens wide enough again.
    dialog->EndDialog(platform::IDCANCEL);
    ASSERT_TRUE(WriteDialogSize(sizeFile, { outer.width() - 100, chosen.height() }));
    Open();
    EXPECT_EQ(QSize(outer.width(), chosen.height()), dialog->GetWindowRect().ToQRect().size());

    // Wider than the screen allows: as wide as its free area, and inside it.
    slot1Name = QString(200, QLatin1Char('x')) + QStringLiteral(".ats");
    Open();
    EXPECT_EQ(area.width(), dialog->GetWindowRect().Width());
    EXPECT_TRUE(area.contains(dialog->GetWindowRect().ToQRect()));
}

// What a Japanese input method types for numbers is read as the number.
struct FullWidthCase {
    const char* name;
    int column;
    QString text;
    double value;
};

class FullWidthEntryTest : public NuclideWindowDlgTest,
                           public ::testing::WithParamInterface<FullWidthCase> { };

TEST_P(FullWidthEntryTest, IsReadAsTheNumberItStandsFor)
{
    const FullWidthCase& c = GetParam();
    Open();
    answerer.messageAnswer = platform::IDOK;
    dialog->Table()->item(2, c.column)->setText(c.text); // slot 1, 662 keV
    const bool low = c.column == Col::Low;
    EXPECT_EQ(low ? c.value : windows[2].low, dialog->Windows()[2].low);
    EXPECT_EQ(low ? windows[2].high : c.value, dialog->Windows()[2].high);
    EnergyWindow read[kNuclideLineCount];
    ASSERT_EQ(0, ReadWindowDef(workFolder, read));
    EXPECT_EQ(c.value, low ? read[2].low : read[2].high);
}

INSTANTIATE_TEST_SUITE_P(Entries, FullWidthEntryTest,
    ::testing::Values(FullWidthCase { "Digits", Col::Low, QStringLiteral(u"６４０"), 640 },
        FullWidthCase { "SignAndPoint", Col::High, QStringLiteral(u"＋６９０．５"), 690.5 },
        FullWidthCase { "IdeographicSpaces", Col::High, QStringLiteral(u"\u3000６８４\u3000"), 684 }),
    [](const ::testing::TestParamInfo<FullWidthCase>& row) { return std::string(row.param.name); });

// An edit of the 662 keV row that must not take effect. A refusal comes with the Stop icon and Ok
// alone; an edit that is only doubtful comes as a question with OkCancel, which goes unconfirmed
// here.
struct UnkeptEditCase {
    const char* name;
    int column;
    const char* text;
    platform::MessageIcon icon;
    platform::MessageButtons buttons;
};

class UnkeptEditTest : public NuclideWindowDlgTest, public ::testing::WithParamInterface<UnkeptEditCase> { };

// The box names the line; the window, the cell and the file stay as they were.
TEST_P(UnkeptEditTest, LeavesTheWindowAsItWas)
{
    const UnkeptEditCase& c = GetParam();
    Open();
    // Taken before the edit, since the dialog has to put this text back over the rejected one.
    const QString before = Cell(2, c.column);
    dialog->Table()->item(2, c.column)->setText(QString::fromLatin1(c.text)); // slot 1, 662 keV

    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(c.icon, answerer.messages[0].icon);
    EXPECT_EQ(c.buttons, answerer.messages[0].buttons);
    // The text must start with the line it is about, so the user can tell which row was meant.
    EXPECT_EQ(0u, answerer.messages[0].text.find("137Cs 662 keV")) << answerer.messages[0].text;
    EXPECT_EQ(windows[2].low, dialog->Windows()[2].low);
    EXPECT_EQ(windows[2].high, dialog->Windows()[2].high);
    EXPECT_EQ(before, Cell(2, c.column));
    EnergyWindow read[kNuclideLineCount];
    EXPECT_EQ(1, ReadWindowDef(workFolder, read)); // no file written
}

// 700 lies above the default upper limit of 695.8, and "7OO" is written with two letters O. 1000
// is a valid number above the lower limit, so it is asked about and not refused.
INSTANTIATE_TEST_SUITE_P(Edits, UnkeptEditTest,
    ::testing::Values(UnkeptEditCase { "LowAboveHigh", Col::Low, "700", platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok },
        UnkeptEditCase {
            "NotANumber", Col::High, "7OO", platform::MessageIcon::Stop, platform::MessageButtons::Ok },
        UnkeptEditCase { "TooWideDeclined", Col::High, "1000", platform::MessageIcon::Exclamation,
            platform::MessageButtons::OkCancel }),
    [](const ::testing::TestParamInfo<UnkeptEditCase>& row) { return std::string(row.param.name); });

TEST_F(NuclideWindowDlgTest, ResetAsksThenRestoresTheDefaults)
{
    Open();
    // 670 keeps 662 keV inside the window, so the edit brings no box and the first message counted
    // below is the reset's question.
    dialog->Table()->item(2, Col::High)->setText(QStringLiteral("670"));
    ASSERT_EQ(670, dialog->Windows()[2].high);
    QAbstractButton* reset = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1203));
    ASSERT_NE(nullptr, reset);
    EXPECT_EQ(Expected("初期値に戻す"), reset->text());

    // Declining must leave the edited 670 in place; only the second click, answered with OK, may
    // change it.
    answerer.messageAnswer = platform::IDCANCEL;
    reset->click();
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(kResetWindowsQuestion, answerer.messages[0].text);
    EXPECT_EQ(670, dialog->Windows()[2].high);

    answerer.messageAnswer = platform::IDOK;
    reset->click();
    EXPECT_EQ(2u, answerer.messages.size());
    // The reset is saved too: the file has to hold the defaults again, not the 670 written by the
    // edit.
    EnergyWindow read[kNuclideLineCount];
    ASSERT_EQ(0, ReadWindowDef(workFolder, read));
    for (int line = 0; line < kNuclideLineCount; ++line) {
        EXPECT_EQ(windows[line].low, dialog->Windows()[line].low);
        EXPECT_EQ(windows[line].high, dialog->Windows()[line].high);
        EXPECT_EQ(windows[line].high, read[line].high);
    }
    EXPECT_EQ(QString::number(windows[2].high, 'f', 1), Cell(2, Col::High));
}

// A damaged file is replaced at the first edit only when the user agrees;
// declined, the edits still count but the file is never written.
TEST_F(NuclideWindowDlgTest, DamagedWindowFileIsReplacedOnlyWhenTheUserAgrees)
{
    // Both answers run in the same folder. Each round writes the damaged file anew, so the second
    // does not depend on what the first left behind.
    for (const bool agree : { false, true }) {
        const std::string path = std::string(workFolder) + kWindowDefFileName;
        // The literal is split because a hexadecimal escape takes all the hex digits that follow
        // it; unsplit, 662 would become part of the last escape.
        const std::string damaged = "\xEF\xBB\xBF"
                                    "662 600 700\n";
        std::ofstream(path, std::ios::binary) << damaged;
        // An answerer for this round alone, so its message count starts from 0 each time.
        UiAnswerer replaceAnswer;
        replaceAnswer.messageAnswer = agree ? platform::IDOK : platform::IDCANCEL;
        const platform::ScopedModalAnswerer scoped(replaceAnswer);
        Open(0, true);
        EXPECT_EQ(0u, Notes().find(kWindowDefDamagedNote)) << Notes();

        // Both new limits keep 662 keV inside the window, so neither edit brings a question of its
        // own. The one box counted below is about replacing the file.
        dialog->Table()->item(2, Col::High)->setText(QStringLiteral("670"));
        dialog->Table()->item(2, Col::Low)->setText(QStringLiteral("640"));

        ASSERT_EQ(1u, replaceAnswer.messages.size()) << "asked once, at the first edit";
        EXPECT_EQ(kWindowDefReplaceQuestion, replaceAnswer.messages[0].text);
        EXPECT_EQ(platform::MessageButtons::OkCancel, replaceAnswer.messages[0].buttons);
        EXPECT_EQ(640, dialog->Windows()[2].low);
        EXPECT_EQ(670, dialog->Windows()[2].high);
        std::ifstream file(path, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(file)), {});
        EnergyWindow read[kNuclideLineCount];
        // After agreement the file holds both edits and the notice is gone. After refusal the
        // dialog uses 640 and 670 just the same, but the file keeps its bytes.
        if (agree) {
            ASSERT_EQ(0, ReadWindowDef(workFolder, read)) << kept;
            EXPECT_EQ(640, read[2].low);
            EXPECT_EQ(670, read[2].high);
            EXPECT_EQ(std::string::npos, Notes().find(kWindowDefDamagedNote));
        } else {
            EXPECT_EQ(damaged, kept);
        }
    }
}

TEST_F(NuclideWindowDlgTest, CsvHoldsEveryNumberTheShiftAndTheSum)
{
    WriteEfficiencies("0 662 0.02 0.05\n0 796 0.018 0.05\n");
    const QString path = folder.filePath(QStringLiteral("windows.csv"));
    answerer.savePaths.push_back(path.toStdString());
    Open(3);
    EXPECT_EQ(Expected("その1\nrice.ats\nシフト +3ch"), Cell(0, Col::MeasurementSlot));
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1202))->click();
    ASSERT_EQ(1u, answerer.saveRequests.size()); // proposed beside slot 1's measurement
    EXPECT_EQ(folder.filePath(QStringLiteral("ATSWindowCount.csv")).toStdString(),
        answerer.saveRequests[0].proposedPath);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(14, lines.size()); // header, 2 x 6 rows, nothing after the last line end
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(u"測定,ファイル,シフト [ch],解析法,ゲイン,χ2/ν,核種,E [keV],下限 [keV],上限 [keV],ch数,"
                             u"グロス,連続部,ピーク,ピーク 1σ,BGピーク,BGピーク 1σ,正味,正味 1σ,決定しきい値,検出限界,"
                             u"放射能濃度 [Bq/kg],放射能濃度 1σ [Bq/kg],決定しきい値 [Bq/kg],検出限界 [Bq/kg],判定,注記\r")
                  .toUtf8(),
        lines[0]);
    const QString slot = QStringLiteral(u"その1,rice.ats,3,ウィンドウ法,,,");
    const PeakCount c = CountPeak(*slot1, 3, windows[2].low, windows[2].high);
    const ActivityResult a = ToActivity(c, 3600, { 0.02, 0.05, 0.851, 0.8, 1 });
    QStringList expected { QStringLiteral("137Cs"), QStringLiteral("662"), CsvNumber(windows[2].low),
        CsvNumber(windows[2].high), QStringLiteral("33") };
    for (double value : { c.gross, c.continuum, c.peak, c.peakUncertainty, c.backgroundPeak,
             c.backgroundPeakUncertainty, c.net, c.netUncertainty, c.decisionThreshold, c.detectionLimit,
             a.value, a.uncertainty, a.decisionThreshold, a.detectionLimit })
        expected << CsvNumber(value);
    expected << QStringLiteral(u"検出") << QString();
    EXPECT_EQ(slot + expected.join(QLatin1Char(',')) + QLatin1Char('\r'), QString::fromUtf8(lines[3]));

    // The 605 keV row keeps the limits that the table leaves out beside 137Cs.
    const PeakCount c605 = CountPeak(*slot1, 3, windows[1].low, windows[1].high);
    const QStringList row605 = QString::fromUtf8(lines[2]).chopped(1).split(QLatin1Char(','));
    ASSERT_EQ(27, row605.size());
    EXPECT_EQ(CsvNumber(c605.decisionThreshold), row605[19]);
    EXPECT_EQ(CsvNumber(c605.detectionLimit), row605[20]);
    EXPECT_EQ(QStringLiteral(u"137Cs干渉、効率なし"), row605[26]);

    const QStringList sum = QString::fromUtf8(lines[6]).chopped(1).split(QLatin1Char(','));
    ASSERT_EQ(27, sum.size());
    EXPECT_TRUE(QString::fromUtf8(lines[6]).startsWith(slot + QStringLiteral("134Cs+137Cs,,,")));
    EXPECT_EQ(Cell(5, Col::ActivityWithUncertainty).section(QLatin1Char(' '), 0, 0),
        QString::number(sum[21].toDouble(), 'f', 1));
    EXPECT_EQ(QStringLiteral(u"スクリーニングレベル未満"), sum[25]);
    // Slot 2 without a file or background: no verdict.
    EXPECT_TRUE(QString::fromUtf8(lines[12]).startsWith(QStringLiteral(u"その2,,0,ウィンドウ法,,,134Cs+137Cs,")));
    EXPECT_TRUE(QString::fromUtf8(lines[12]).endsWith(QStringLiteral(u",判定不可 (BG未補正),BG未補正\r"))) << lines[12].toStdString();
}

TEST_F(NuclideWindowDlgTest, CalibrationSavesTheSlotsContainerAndKeepsOthers)
{
    WriteEfficiencies("1 662 0.03 0.1\n0 1460 0.01 0.2\n");
    Open();
    std::vector<std::string> refusals;
    const auto fill = [](CEfficiencyCalibrationDlg& calibration, int line, const QString& bq,
                          const QString& uncertainty, const QString& date) {
        calibration.Table()->item(line, CEfficiencyCalibrationDlg::ReferenceBq)->setText(bq);
        calibration.Table()
            ->item(line, CEfficiencyCalibrationDlg::ReferenceUncertainty)
            ->setText(uncertainty);
        calibration.Table()->item(line, CEfficiencyCalibrationDlg::ReferenceDate)->setText(date);
    };
    answerer.onDialog = [&](platform::CDialog& d) {
        auto& calibration = static_cast<CEfficiencyCalibrationDlg&>(d);
        fill(calibration, 0, QStringLiteral("500"), QStringLiteral("3"), QString()); // 365 keV: no peak there
        qobject_cast<QAbstractButton*>(calibration.GetDlgItem(1304))->click();
        refusals = answerer.MessageTexts();
        calibration.Table()->item(0, CEfficiencyCalibrationDlg::ReferenceBq)->setText(QString());
        // 366 days before the measurement, typed with a Japanese input method.
        fill(calibration, 2, QStringLiteral(u"５０００"), QStringLiteral(u"３．０"),
            QStringLiteral(u"２０１１/１０/０３ ０９:４１:２７"));
        qobject_cast<QAbstractButton*>(calibration.GetDlgItem(1304))->click();
        return calibration.GetModalResult();
    };
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1207))->click();

    ASSERT_EQ(1u, refusals.size());
    EXPECT_NE(std::string::npos, refusals[0].find("131I 365 keV: ピークが検出されないため"));
    EfficiencyTable table;
    ASSERT_EQ(0, ReadEfficiencyDef(workFolder, table));
    ASSERT_NE(nullptr, FindEfficiency(table, 0, 2));
    // ε = y · 2^(Δt / T½) / (t · p · A), u = √((u(y) / y)² + 0.03²).
    const PeakCount c = CountPeak(*slot1, 0, windows[2].low, windows[2].high);
    const double decay = std::pow(2.0, 366 * 86400.0 / (30.08 * 365.25 * 86400));
    EXPECT_NEAR(c.net * decay / (3600 * 0.851 * 5000), FindEfficiency(table, 0, 2)->value, 1e-12);
    EXPECT_NEAR(
        std::hypot(c.netUncertainty / c.net, 0.03), FindEfficiency(table, 0, 2)->relativeUncertainty, 1e-12);
    EXPECT_EQ(nullptr, FindEfficiency(table, 0, 0)); // refused before, empty now
    EXPECT_NE(nullptr, FindEfficiency(table, 1, 2)); // other containers and lines are kept
    EXPECT_NE(nullptr, FindEfficiency(table, 0, 4));
    // The dialog counts with the new efficiency at once.
    EXPECT_NE(Expected("—"), Cell(2, Col::ActivityWithUncertainty));
}

// A saved efficiency keeps how it was made, in the file and in the log;
// once its line's window is moved it is not used, and the row says why.
TEST_F(NuclideWindowDlgTest, CalibrationRecordsItsWindowAndAMovedWindowStopsIt)
{
    Open(0, false, true);
    answerer.onDialog = [&](platform::CDialog& d) {
        auto& calibration = static_cast<CEfficiencyCalibrationDlg&>(d);
        const auto set = [&](int column, const char* text) {
            calibration.Table()->item(2, column)->setText(QString::fromLatin1(text));
        };
        set(CEfficiencyCalibrationDlg::ReferenceBq, "5000");
        set(CEfficiencyCalibrationDlg::ReferenceUncertainty, "3");
        set(CEfficiencyCalibrationDlg::ReferenceDate, "2011/10/03 09:41:27");
        qobject_cast<QAbstractButton*>(calibration.GetDlgItem(1304))->click();
        return calibration.GetModalResult();
    };
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1207))->click();

    EfficiencyTable table {};
    ASSERT_EQ(0, ReadEfficiencyDef(workFolder, table));
    const Efficiency* made = FindEfficiency(table, 0, 2);
    ASSERT_NE(nullptr, made);
    ASSERT_TRUE(made->origin.has_value());
    const EfficiencyOrigin& origin = *made->origin;
    EXPECT_EQ(windows[2].low, origin.window.low);
    EXPECT_EQ(windows[2].high, origin.window.high);
    EXPECT_EQ(kDigest1, origin.referenceSha256);
    EXPECT_EQ(5000, origin.certificateBq);
    EXPECT_DOUBLE_EQ(0.03, origin.certificateRelativeUncertainty);
    ASSERT_TRUE(origin.certified.has_value());
    EXPECT_EQ("2011-10-03 09:41", SamplingDateText(*origin.certified));
    EXPECT_EQ(LoginName(), origin.login);

    std::vector<CalibrationRecord> log;
    std::string error;
    ASSERT_EQ(LogState::Read, ReadCalibrationLog(workFolder, log, error)) << error;
    ASSERT_EQ(1u, log.size());
    ASSERT_TRUE(log[0].efficiency.has_value());
    EXPECT_EQ(662, log[0].efficiency->lineKeV);
    EXPECT_EQ(made->value, log[0].efficiency->value);
    EXPECT_EQ("0", log[0].geometry);
    EXPECT_EQ(origin.saved, log[0].saved);
    EXPECT_EQ(folder.filePath(QStringLiteral("rice.ats")).toStdString(), log[0].referenceFile);

    EXPECT_NE(Expected("—"), Cell(2, Col::ActivityWithUncertainty));
    answerer.messageAnswer = platform::IDOK; // whatever the edit asks
    dialog->Table()->item(2, Col::Low)->setText(QStringLiteral("640"));
    EXPECT_EQ(640, dialog->Windows()[2].low);
    EXPECT_EQ(Expected("校正時と異なるウィンドウ"), Cell(2, Col::ActivityWithUncertainty));
    EXPECT_EQ(Expected("—"), Cell(2, Col::ActivityThreshold));
    EXPECT_NE(
        std::string::npos, Notes().find("その1: 「校正時と異なるウィンドウ」の線の効率は使っていません。"));
}

// Each slot's sampling date is its own, kept in the register under its
// file's digest and found there when the dialog opens again; cleared, the
// slot is counted at its measurement again.
TEST_F(NuclideWindowDlgTest, EachSlotsSamplingDateIsKeptInTheRegister)
{
    WriteEfficiencies("0 365 0.05 0\n");
    slot1->foreground.counts[182] += 1000; // a 364 keV peak in both
    slot2->foreground.counts[182] += 1000;
    Open(0, false, true);
    const double slot1AtMeasurement = Value(0, Col::ActivityWithUncertainty);
    const double slot2AtMeasurement = Value(6, Col::ActivityWithUncertainty);
    dialog->SamplingDate(1)->setDateTime(QDateTime(QDate(2012, 9, 25), QTime(9, 41)));
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1209))->click(); // "その2 採取日時:"
    // 8.0252 days before the measurement the iodine was twice as active.
    EXPECT_NEAR(
        slot2AtMeasurement * std::pow(2.0, 8.0 / 8.0252), Value(6, Col::ActivityWithUncertainty), 0.2);
    EXPECT_EQ(slot1AtMeasurement, Value(0, Col::ActivityWithUncertainty));
    ASSERT_TRUE(Registered(kDigest2).sampled.has_value());
    EXPECT_EQ("2012-09-25 09:41", SamplingDateText(*Registered(kDigest2).sampled));
    EXPECT_TRUE(Registered(kDigest1).Empty());

    dialog->SamplingDate(1)->setDateTime(QDateTime(QDate(2012, 9, 26), QTime(9, 41)));
    dialog->EndDialog(platform::IDCANCEL); // the changed date is kept on closing too
    EXPECT_EQ("2012-09-26 09:41", SamplingDateText(Registered(kDigest2).sampled.value_or(SamplingDate {})));

    Open(0, false, true);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1209))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1204))->isChecked());
    EXPECT_EQ(QDateTime(QDate(2012, 9, 26), QTime(9, 41)), dialog->SamplingDate(1)->dateTime());
    EXPECT_NEAR(
        slot2AtMeasurement * std::pow(2.0, 7.0 / 8.0252), Value(6, Col::ActivityWithUncertainty), 0.2);
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1209))->click();
    EXPECT_EQ(slot2AtMeasurement, Value(6, Col::ActivityWithUncertainty));
    EXPECT_TRUE(Registered(kDigest2).Empty());
}

// "試料情報(&S)...": a weight typed in full-width digits is kept for the
// slot's file and counted with at once; one that is no weight is refused
// and nothing is kept.
TEST_F(NuclideWindowDlgTest, SampleDetailsAreKeptAndCountedWith)
{
    WriteEfficiencies("0 662 0.02 0.05\n");
    Open(0, false, true);
    const double at800Grams = Value(2, Col::ActivityWithUncertainty);
    std::vector<std::string> refusals;
    QString placeholder;
    answerer.onDialog = [&](platform::CDialog& d) {
        auto& details = static_cast<CSampleDetailsDlg&>(d);
        placeholder = details.Edit(0, CSampleDetailsDlg::Weight)->placeholderText();
        details.Edit(0, CSampleDetailsDlg::SampleId)->setText(QStringLiteral("R-2026-001"));
        details.Edit(0, CSampleDetailsDlg::Weight)->setText(QStringLiteral("重い"));
        qobject_cast<QAbstractButton*>(details.GetDlgItem(platform::IDOK))->click();
        refusals = answerer.MessageTexts();
        EXPECT_TRUE(Registered(kDigest1).Empty());
        details.Edit(0, CSampleDetailsDlg::Weight)->setText(QStringLiteral(u"４００"));
        qobject_cast<QAbstractButton*>(details.GetDlgItem(platform::IDOK))->click();
        return details.GetModalResult();
    };
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1211))->click();

    EXPECT_EQ(QStringLiteral("800"), placeholder); // the file's own weight, greyed
    ASSERT_EQ(1u, refusals.size());
    EXPECT_NE(std::string::npos, refusals[0].find("その1の「重量 [g]」")) << refusals[0];
    const SampleEntry kept = Registered(kDigest1);
    EXPECT_EQ(400, kept.weightGrams.value_or(0));
    EXPECT_EQ("R-2026-001", kept.sampleId.value_or(""));
    EXPECT_FALSE(kept.name.has_value()); // left empty: still the file's
    EXPECT_TRUE(Registered(kDigest2).Empty()); // slot 2 unchanged
    // 400 net counts over 3600 s, 0.02 per photon, 0.851 photons per decay:
    // 8.2 Bq/kg in 800 g, twice that in 400 g (as shown, to 0.1).
    EXPECT_NEAR(400 / (3600 * 0.02 * 0.851 * 0.8), at800Grams, 0.05);
    EXPECT_NEAR(400 / (3600 * 0.02 * 0.851 * 0.4), Value(2, Col::ActivityWithUncertainty), 0.05);
}

// The 662 keV window's side band lies on the 605 keV peak and the other way
// round: a source of both caesium isotopes calibrates neither. Slot 1 shows
// a 662 keV peak and no 796 keV one.
TEST_F(NuclideWindowDlgTest, CalibrationRefusesAReferenceOfBothCaesiumIsotopes)
{
    Open();
    struct Case {
        const char* name;
        std::vector<int> lines; // entered
        std::vector<int> refused;
    };
    for (const Case& row : std::vector<Case> {
             { "both entered", { 2, 3 }, { 2, 3 } },
             { "134Cs entered beside a 137Cs peak", { 1 }, { 1 } },
             { "137Cs alone", { 2 }, {} },
         }) {
        std::vector<std::string> messages;
        std::vector<QString> results(kNuclideLineCount);
        answerer.messages.clear();
        answerer.onDialog = [&](platform::CDialog& d) {
            auto& calibration = static_cast<CEfficiencyCalibrationDlg&>(d);
            for (int line : row.lines) {
                calibration.Table()->item(line, CEfficiencyCalibrationDlg::ReferenceBq)->setText(QStringLiteral("5000"));
                calibration.Table()->item(line, CEfficiencyCalibrationDlg::ReferenceUncertainty)->setText(QStringLiteral("3"));
            }
            for (int line = 0; line < kNuclideLineCount; ++line)
                results[line] = calibration.Table()->item(line, CEfficiencyCalibrationDlg::Result)->text();
            qobject_cast<QAbstractButton*>(calibration.GetDlgItem(1304))->click();
            messages = answerer.MessageTexts();
            return platform::IDCANCEL;
        };
        qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1207))->click();
        const QString mixed = Expected("134Cs と 137Cs を両方含む線源からは効率を求められません");
        for (int line : row.lines) {
            const bool refused = std::find(row.refused.begin(), row.refused.end(), line) != row.refused.end();
            EXPECT_EQ(refused, results[line].startsWith(mixed)) << row.name << " " << line;
        }
        EfficiencyTable table;
        if (row.refused.empty()) {
            EXPECT_TRUE(messages.empty()) << row.name;
            ASSERT_EQ(0, ReadEfficiencyDef(workFolder, table));
            EXPECT_NE(nullptr, FindEfficiency(table, 0, 2));
        } else {
            ASSERT_EQ(1u, messages.size()) << row.name;
            EXPECT_NE(std::string::npos, messages[0].find("134Cs と 137Cs を両方含む線源")) << row.name;
            EXPECT_NE(std::string::npos, messages[0].find("効率は保存されませんでした。")) << row.name;
            EXPECT_EQ(1, ReadEfficiencyDef(workFolder, table)) << row.name; // nothing written
        }
    }
}

class AnalysisMenuTest : public MainWindowTestBase {
protected:
    void TearDown() override
    {
        std::remove((std::string(workFolder) + kWindowDefFileName).c_str());
        MainWindowTestBase::TearDown();
    }

    QAction* NuclideCommand() const { return Command("核種ウィンドウの計数(&N)..."); }

    // The analysis menu's command of that text (CP932).
    QAction* Command(const char* text) const
    {
        for (QAction* menu : Window().findChild<QMenuBar*>()->actions()) {
            if (menu->text() != platform::FromCP932("解析(&A)"))
                continue;
            for (QAction* command : menu->menu()->actions())
                if (command->text() == platform::FromCP932(text))
                    return command;
        }
        return nullptr;
    }
};

// A report of a measurement that its analysis refuses (here, one without a
// live time) is not made: the box says what is missing, before any file is
// asked for.
TEST_F(AnalysisMenuTest, NoReportOfAMeasurementThatCannotBeAnalysed)
{
    Start();
    AtsFile untimed;
    untimed.time = 0;
    const std::string path = MakeFile("untimed.ats", untimed);
    ChooseFile(1, path);
    ASSERT_TRUE(Window().m_slot1); // the viewer shows what it read
    answerer.messages.clear();
    answerer.savePaths.push_back(std::string(workFolder) + "report.pdf");
    QAction* report = Command("報告書をPDFで保存...");
    ASSERT_NE(nullptr, report);
    report->trigger();
    EXPECT_THAT(answerer.MessageTexts(),
        ::testing::ElementsAre("「" + path + "」にはライブタイム（TIME）がないため、解析できません。"));
    EXPECT_TRUE(answerer.saveRequests.empty());
    EXPECT_FALSE(std::ifstream(std::string(workFolder) + "report.pdf").good());
}

// The texts are wrong in three ways: limits in the wrong order, bytes in front of the first
// number, and a second line for the same energy.
struct DamagedFile {
    const char* name;
    const char* text;
};

class DamagedWindowFileTest : public AnalysisMenuTest, public ::testing::WithParamInterface<DamagedFile> { };

// Opened from the menu, a damaged file gives the defaults, a message and the
// dialog's notice; an edit asks first and, declined, leaves the file alone.
TEST_P(DamagedWindowFileTest, GivesDefaultsAndIsNotReplacedSilently)
{
    Start();
    ChooseFile(1, MakeFile("sample.ats"));
    const std::string path = std::string(workFolder) + kWindowDefFileName;
    std::ofstream(path, std::ios::binary) << GetParam().text;
    // -1 can't be a row count, so the test also fails if the dialog never opens.
    int rows = -1;
    EnergyWindow shown[kNuclideLineCount] = {};
    std::string notes;
    // The dialog is within reach only during this call, so everything checked afterwards is copied
    // out here. The edit is made last, after the untouched windows and notes have been taken.
    answerer.onDialog = [&](platform::CDialog& dialog) {
        auto& windowsDialog = static_cast<CNuclideWindowDlg&>(dialog);
        rows = windowsDialog.Table()->rowCount();
        std::copy(windowsDialog.Windows(), windowsDialog.Windows() + kNuclideLineCount, shown);
        notes = platform::GetWindowTextOf(dialog.GetDlgItem(1201));
        if (QTableWidgetItem* high = windowsDialog.Table()->item(0, Col::High))
            high->setText(QStringLiteral("380"));
        return platform::IDOK;
    };
    QAction* command = NuclideCommand();
    ASSERT_NE(nullptr, command);
    EXPECT_EQ(platform::FromCP932("核種ウィンドウの計数(&N)..."), command->text());
    command->trigger();

    // The scripted answerer declines the question.
    EXPECT_THAT(
        answerer.MessageTexts(), ::testing::ElementsAre(kWindowDefErrorMessage, kWindowDefReplaceQuestion));
    EXPECT_EQ(platform::MessageIcon::Stop, answerer.messages[0].icon);
    EXPECT_EQ(6, rows); // slot 1 only
    // Index 2 is the 662 keV line. Its default limit shows that nothing from the damaged file was
    // used.
    EXPECT_EQ(DefaultWindow(662).low, shown[2].low);
    EXPECT_EQ(0u, notes.find(kWindowDefDamagedNote)) << notes;
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(GetParam().text), std::string(std::istreambuf_iterator<char>(file), {}));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedWindowFileTest,
    ::testing::Values(DamagedFile { "LowAboveHigh", "662 700 600\n" },
        DamagedFile { "ByteOrderMark",
            "\xEF\xBB\xBF"
            "662 600 700\n" },
        DamagedFile { "ExtraLine", "662 600 700\n662 610 700\n" }),
    [](const ::testing::TestParamInfo<DamagedFile>& row) { return std::string(row.param.name); });

// The sample's 7 keV channels: the 662 keV window takes channels 90 .. 99,
// drawn from 626.5 to 696.5 keV, its side bands 605.5 .. 626.5 and
// 696.5 .. 717.5 keV.
TEST_F(AnalysisMenuTest, WindowsShowOnTheGraphsWhileTheDialogIsOpen)
{
    Start();
    ChooseFile(1, MakeFile("sample.ats"));
    // The graph without windows, the reference for all the later pictures.
    const QImage before = Main().grab().toImage();
    QImage during, unchecked;
    // Both pictures are taken while the dialog is open: the first with the windows drawn, the
    // second right after 1206 is switched off.
    answerer.onDialog = [&](platform::CDialog& dialog) {
        during = Main().grab().toImage();
        qobject_cast<QAbstractButton*>(dialog.GetDlgItem(1206))->click();
        unchecked = Main().grab().toImage();
        return platform::IDOK;
    };
    ASSERT_NE(nullptr, NuclideCommand());
    NuclideCommand()->trigger();

    const int y = Main().GetYAxisEnd().y() + 5; // above the curves
    // Turns an energy into a pixel column. Of the points used, 660 lies in the window, 612 in the
    // lower side band and 2000 clear of both.
    const auto x = [this](double energy) { return Main().DataToPoint(energy, 0).x(); };
    EXPECT_NE(before.pixel(x(660), y), during.pixel(x(660), y));
    EXPECT_NE(before.pixel(x(612), y), during.pixel(x(612), y));
    EXPECT_NE(during.pixel(x(612), y), during.pixel(x(660), y)); // the side band is lighter
    EXPECT_EQ(before.pixel(x(2000), y), during.pixel(x(2000), y));
    EXPECT_EQ(before, unchecked); // off: the graph's own pixels
    EXPECT_EQ(before, Main().grab().toImage()); // closed
}

} // namespace
