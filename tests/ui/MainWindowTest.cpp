// The main window: first start, loading by button, the display settings on
// the graphs, and the settings that survive a restart.
#include "MainWindowTestBase.h"

#include "measurement/LoadMeasurement.h"
#include "platform/UpDownControl.h"
#include "ui/MeasurementInfoText.h"
#include "ui/UnknownVariantNotice.h"

#include <QFile>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

using platform::MessageIcon;

// The tests compare these messages whole, so a change of wording, punctuation or line breaks in
// the program has to be made here too.
constexpr char kCountWarning[] = "スケール [count] 表示中。波高比較できません。";
constexpr char kNormalizedWarning[] = "スケール正規化表示中。波高比較できません。";
constexpr char kFilterMessage[] = "ATSFilterDef.txt ファイルの記述に間違いがあります。\n\n初期設定値を適用します。";
constexpr char kPrefMessage[] = "初期設定ファイルの更新に失敗しました。";

// LoadTwo needs a started window, so each test using it calls Start() first. The graph numbers its
// curves by slot: 1 and 2 are slot 1's chosen spectrum and its background, 3 and 4 the same for
// slot 2.
class MainWindowTest : public MainWindowTestBase {
protected:
    // Both slots loaded: 3600 s and 1800 s of measuring time.
    void LoadTwo()
    {
        AtsFile second;
        second.time = 1800;
        second.id = "VLM-0002";
        ChooseFile(1, MakeFile("first.ats"));
        ChooseFile(2, MakeFile("second.ats", second));
        // The streamed text is evaluated only when the assertion fails, so front() is not reached
        // with an empty list.
        ASSERT_TRUE(answerer.messages.empty()) << answerer.messages.front().text;
    }

    // Visibility and data are asked for separately, so a curve counts as shown only when it is
    // switched on and also has values to draw.
    bool CurveShown(int curve) const { return Main().IsCurveVisible(curve) && Main().GetCurveValues(curve) != nullptr; }
};

TEST_F(MainWindowTest, FirstStartShowsTheDefaultsAndEmptyGraphs)
{
    CTesseloDlg& dlg = Start();
    EXPECT_TRUE(answerer.messages.empty());

    // 1016 and 1017 show the two slots, and 1005 picks the plain measurement among the spectrum
    // kinds 1005 to 1007. 1018 likewise gives way when 1020 is chosen.
    for (int id : {1016, 1017, 1005, 1018})
        EXPECT_TRUE(Button(id)->isChecked()) << id;
    for (int id : {1008, 1006, 1007, 1019, 1020, 1027, 1030, 1028, 1029, 1037})
        EXPECT_FALSE(Button(id)->isChecked()) << id;
    EXPECT_EQ(Combo()->currentText(), QStringLiteral("count"));
    for (int id : {1025, 1026}) {
        // The shift read-outs hold a number even while greyed, so the text and the enabled state
        // are checked separately.
        EXPECT_EQ(Text(id), "0");
        EXPECT_FALSE(dlg.GetDlgItem(id)->isEnabled());
    }
    EXPECT_FALSE(dlg.GetDlgItem(1021)->isEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(1022)->isEnabled());
    EXPECT_EQ(Text(1013), "");
    EXPECT_EQ(Text(1014), "");
    EXPECT_TRUE(dlg.GetDlgItem(1001)->isHidden());

    for (CGraphView* graph : {dlg.m_pMainGraph, dlg.m_pLowZoom, dlg.m_pPotassiumZoom}) {
        for (int curve = 1; curve <= 4; ++curve)
            EXPECT_FALSE(graph->IsCurveVisible(curve)) << curve;
    }
    EXPECT_STREQ(Main().GetXTitle(), "Energy [KeV]");
    EXPECT_STREQ(Main().GetYTitle(), "[Count]");
    EXPECT_STREQ(Main().GetWarningText(), "");
    EXPECT_STREQ(Main().GetNoteText(1), "");
    EXPECT_EQ(dlg.m_pLowZoom->GetPointCount(), 700);
    EXPECT_EQ(dlg.m_pLowZoom->GetXValues()[0], 200.0);
    // This zoom starts at 1340 keV and has one sample per keV, so index 239 lies at 1340 + 239 =
    // 1579.
    EXPECT_EQ(dlg.m_pPotassiumZoom->GetXValues()[239], 1579.0);
}

TEST_F(MainWindowTest, LoadingByButtonFillsTheSlotTheChannelCountAndThePanel)
{
    CTesseloDlg& dlg = Start();
    AtsFile m;
    m.risingChannels = 300;
    // The extension is in capitals on purpose: the file must load just as one ending in ".ats"
    // does.
    ChooseFile(1, MakeFile("filter.ATS", m));

    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(dlg.m_slot1.has_value(), true);
    EXPECT_EQ(dlg.m_slot2.has_value(), false);
    EXPECT_EQ(ChannelCount(*dlg.m_slot1), 300);
    EXPECT_EQ(Text(1013), "02/25/2012 11:40:59 測定\nVLM-0001\n24時間換気口のフィルタ\n\n"
                          "1000 [ml] / 235.5 [g]\n3600 秒測定\n17.9 度");
    EXPECT_EQ(Text(1014), "");
    EXPECT_TRUE(CurveShown(1));
    // Slot 2's check box is on from the start, yet its curve stays away because nothing is loaded
    // there.
    EXPECT_FALSE(CurveShown(3));
    // One slot alone never brings a warning, whatever the units.
    EXPECT_STREQ(Main().GetWarningText(), "");
}

TEST(MeasurementInfoTextTest, ContainerAndTemperatureLines)
{
    Measurement record;
    // The details must be present before the lines below write through record.ats.
    record.ats = AtsDetails {};
    record.weightGrams = 80.0;
    record.ats->time = 600;
    // Codes 1 and 2 name containers, while 7 stands for any code without one and gives
    // "(unknown)". Temperatures are in thousandths of a degree and shown with one decimal: 21500
    // becomes 21.5, -3700 becomes -3.7, and 0 is still printed as 0.0.
    const struct {
        int geometry;
        int temperatureMilli;
        const char* tail;
    } cases[] = {
        {1, 21500, " 500 [ml] / 80.0 [g]\n600 秒測定\n21.5 度"},
        {2, 0, " 100 [ml] / 80.0 [g]\n600 秒測定\n0.0 度"},
        {7, -3700, "(unknown) / 80.0 [g]\n600 秒測定\n-3.7 度"},
    };
    for (const auto& c : cases) {
        record.ats->geometryCode = c.geometry;
        record.ats->temperatureMilli = c.temperatureMilli;
        // Date, identifier and sample text are empty here but keep their lines. The four line
        // breaks end the date line, the identifier line, the sample line and the blank line before
        // the container.
        EXPECT_EQ(MeasurementInfoText(record), std::string(" 測定\n\n\n\n") + c.tail) << c.geometry;
    }
}

// An N42 file with a calibration spectrum and a second foreground besides
// the foreground and background that are read: the panel says so.
TEST(MeasurementInfoTextTest, OtherKindsShowTheirOwnFieldsAndTheSpectraSkipped)
{
    LoadResult n42 = LoadMeasurement(VELLUMIR_FIXTURES "/formats/n42_2011.n42");
    ASSERT_TRUE(n42.measurement);
    EXPECT_EQ(MeasurementInfoText(*n42.measurement),
        "2024-03-01T10:15:30.25+09:00 測定\nGammaScope 3 SN 0042\nSoil 7 dried at 105 °C\n\n"
        "Marinelli 1 L / 250.0 [g]\n600 秒測定\nほかの 2 スペクトルは省略");
    // The same measurement is used again with only the count changed, so the last line alone may
    // differ. It becomes empty, but the line break before it stays.
    n42.measurement->spectraSkipped = 0;
    const std::string none = MeasurementInfoText(*n42.measurement);
    const std::string end = "\n600 秒測定\n";
    // Sizes are unsigned: without this check a text shorter than the ending would make the
    // subtraction below wrap round.
    ASSERT_GT(none.size(), end.size());
    EXPECT_EQ(none.substr(none.size() - end.size()), end) << "nothing said when nothing was skipped";
}

TEST_F(MainWindowTest, UnfamiliarFileBringsTheNoticeAndStillLoads)
{
    CTesseloDlg& dlg = Start();
    AtsFile m;
    m.calibrationHeader = 1024;
    const std::string path = MakeFile("new-kind.ats", m);
    ChooseFile(1, path);
    ASSERT_EQ(answerer.messages.size(), 1u);
    // Text and icon both depend on the contact address the build is configured with, so the
    // expected notice is built from that address instead of being written out.
    const UnknownVariantNotice configured = UnknownVariantNoticeFor(path, VELLUMIR_CONTACT_ADDRESS);
    EXPECT_EQ(answerer.messages[0].text, configured.text);
    EXPECT_EQ(answerer.messages[0].icon, configured.icon);
    EXPECT_EQ(dlg.m_slot1.has_value(), true);
}

// Without a contact address the notice asks for nothing and only informs.
TEST(UnknownVariantNotice, FollowsTheConfiguredAddress)
{
    // The name is quoted exactly as passed in, folder included. The address decides the icon as
    // well as the text: Information without one, Stop when the user is asked to send the file.
    const UnknownVariantNotice none = UnknownVariantNoticeFor("/data/rice.ats", "");
    EXPECT_EQ(none.text,
        "「/data/rice.ats」は初めて見るatsファイルです。\n\n読み取った値が正しくない可能性があります。");
    EXPECT_EQ(none.icon, MessageIcon::Information);

    const UnknownVariantNotice withAddress = UnknownVariantNoticeFor("rice.ats", "maker@example.com");
    EXPECT_EQ(withAddress.text,
        "「rice.ats」は初めて見るatsファイルです。\n\nもしよろしければ、このatsファイルを本ソフト開発者　"
        "maker@example.com　までメールで送付いただけないでしょうか。\n"
        "解析して対応したいと思います。");
    EXPECT_EQ(withAddress.icon, MessageIcon::Stop);
}

TEST_F(MainWindowTest, LegendsFollowTheSpectrumKind)
{
    Start();
    LoadTwo();
    // The kind chosen at the start, 1005, comes last so that every click really changes the
    // selection. Legends 1 and 3 follow it, while 2 and 4 stay on the background. The trailing
    // blanks mix full and half width, and their order differs between curves 3 and 4, so a legend
    // cannot be copied from one to the other.
    const struct {
        int radio;
        const char* legend1;
        const char* legend3;
    } cases[] = {
        {1006, "その1：ＢＧ　　 　", "その2：ＢＧ　　　 "},
        {1007, "その1：[測定-ＢＧ]", "その2：[測定-ＢＧ]"},
        {1005, "その1：測定　　　 ", "その2：測定　　　 "},
    };
    for (const auto& c : cases) {
        Click(c.radio);
        EXPECT_STREQ(Main().GetLegendText(1), c.legend1);
        EXPECT_STREQ(Main().GetLegendText(3), c.legend3);
        EXPECT_STREQ(Main().GetLegendText(2), "その1：ＢＧ　　 　");
        EXPECT_STREQ(Main().GetLegendText(4), "その2：ＢＧ　　 　");
    }
}

TEST_F(MainWindowTest, WarningsAndTitlesFollowUnitsAndNormalisation)
{
    Start();
    LoadTwo();
    EXPECT_STREQ(Main().GetWarningText(), kCountWarning);
    EXPECT_STREQ(Main().GetYTitle(), "[Count]");

    // The unit is changed by keyboard, as a user would do it: one step down from "count" at index
    // 0 reaches "cps" at index 1. Rates per second can be compared despite the different measuring
    // times, so the warning goes.
    Combo()->setFocus();
    QTest::keyClick(Combo(), Qt::Key_Down); // "cps"
    ASSERT_EQ(Combo()->currentIndex(), 1);
    EXPECT_STREQ(Main().GetWarningText(), "");
    EXPECT_STREQ(Main().GetYTitle(), "[cps]");

    // Normalising overrides the unit: the warning returns and the axis title changes although
    // "cps" is still selected. The highest value drawn is then exactly 1.
    Click(1027); // normalise
    EXPECT_STREQ(Main().GetWarningText(), kNormalizedWarning);
    EXPECT_STREQ(Main().GetYTitle(), "(Each rate)");
    double lo = 0.0;
    double hi = 0.0;
    Main().GetYDataRange(lo, hi);
    EXPECT_DOUBLE_EQ(hi, 1.0);

    Click(1017); // slot 2 hidden: one curve left, no comparison to warn about
    EXPECT_STREQ(Main().GetWarningText(), "");
    EXPECT_STREQ(Main().GetYTitle(), "(Each rate)");
    EXPECT_TRUE(CurveShown(1));
    EXPECT_FALSE(Main().IsCurveVisible(3));
}

TEST_F(MainWindowTest, BackgroundCurvesOnlyWithTheirCheckBox)
{
    CTesseloDlg& dlg = Start();
    LoadTwo();
    // The backgrounds came in with the two files; only the check box keeps them hidden.
    EXPECT_FALSE(Main().IsCurveVisible(2));
    Click(1008);
    for (CGraphView* graph : {dlg.m_pMainGraph, dlg.m_pLowZoom, dlg.m_pPotassiumZoom}) {
        for (int curve = 1; curve <= 4; ++curve)
            EXPECT_TRUE(graph->IsCurveVisible(curve)) << curve;
    }
    // The zooms show the main graph's samples from 200 and 1340 keV on.
    EXPECT_EQ(dlg.m_pLowZoom->GetCurveValues(2)[0], Main().GetCurveValues(2)[200]);
    // Sample 5 of this zoom is the main graph's sample 1340 + 5 = 1345.
    EXPECT_EQ(dlg.m_pPotassiumZoom->GetCurveValues(1)[5], Main().GetCurveValues(1)[1345]);
}

TEST_F(MainWindowTest, ShiftNoteShowsWhileTheShiftedSlotIsShown)
{
    CTesseloDlg& dlg = Start();
    LoadTwo();
    // The note needs three things at once: the shift switched on by 1028, a shift other than 0,
    // and slot 1 shown by 1016. The steps below take these away one at a time.
    Click(1028);
    EXPECT_TRUE(dlg.GetDlgItem(1021)->isEnabled());
    EXPECT_STREQ(Main().GetNoteText(1), ""); // shift 0
    auto* spin = qobject_cast<platform::UpDownControl*>(dlg.GetDlgItem(1021));
    ASSERT_NE(spin, nullptr);
    QTest::mouseClick(spin->RightArrow(), Qt::LeftButton);
    QTest::mouseClick(spin->RightArrow(), Qt::LeftButton);
    EXPECT_EQ(Text(1025), "2");
    EXPECT_STREQ(Main().GetNoteText(1), "その1スペクトルシフト表示中！");
    EXPECT_STREQ(Main().GetNoteText(2), "");

    Click(1016); // slot 1 hidden: the note goes, the shift stays
    EXPECT_STREQ(Main().GetNoteText(1), "");
    EXPECT_EQ(dlg.m_nShift1, 2);
    Click(1016);
    Click(1028); // off: read-out greyed but still showing the shift
    EXPECT_FALSE(dlg.GetDlgItem(1025)->isEnabled());
    EXPECT_EQ(Text(1025), "2");
    EXPECT_STREQ(Main().GetNoteText(1), "");
}

// Eleven presses of the right arrow from 0: the shift stops at +10, and
// every press still saves; the left arrow goes down to -10.
TEST_F(MainWindowTest, SpinStopsAtTenEitherWayAndEveryPressSaves)
{
    CTesseloDlg& dlg = Start();
    Click(1029);
    auto* spin = qobject_cast<platform::UpDownControl*>(dlg.GetDlgItem(1022));
    ASSERT_NE(spin, nullptr);
    for (int press = 1; press <= 11; ++press) {
        // With the file removed before each press, finding it afterwards proves that this very
        // press saved, even the eleventh, which no longer changes the shift.
        std::remove(PrefPath().c_str());
        QTest::mouseClick(spin->RightArrow(), Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(PrefPath()))) << press;
    }
    EXPECT_EQ(dlg.m_nShift2, 10);
    EXPECT_EQ(Text(1026), "10");
    EXPECT_EQ(prefRecord.shift2, 10);
    // From +10, twenty presses reach -10; the other five push against the lower stop.
    for (int press = 1; press <= 25; ++press)
        QTest::mouseClick(spin->LeftArrow(), Qt::LeftButton);
    EXPECT_EQ(dlg.m_nShift2, -10);
    EXPECT_EQ(Text(1026), "-10");
}

// "GW" reads the filter file at every update; a faulty one is reported each
// time and the built-in weights apply.
TEST_F(MainWindowTest, WeightedFilterReadsItsFileAtEveryUpdate)
{
    CTesseloDlg& dlg = Start();
    {
        // The inner block closes the file, so its contents are written out before the click makes
        // the window read them.
        QFile file(QString::fromStdString(FilterPath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Twelve numbers: the first five are the 5-point weights (all 1), the other seven the
        // 7-point weights 1 2 3 4 3 2 1.
        file.write("1\n1\n1\n1\n1\n1\n2\n3\n4\n3\n2\n1\n");
    }
    Click(1037);
    EXPECT_TRUE(answerer.messages.empty());
    const double expected7[] = {1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg.m_weights7[i], expected7[i]) << i;
    EXPECT_EQ(dlg.m_weights5[1], 1.0);

    {
        QFile file(QString::fromStdString(FilterPath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // One number short, as the last 7-point weight is missing. The 7-point weights read
        // earlier must not survive this: the built-in set replaces them.
        file.write("1\n3\n9\n3\n1\n1\n2\n4\n12\n4\n2\n"); // eleven numbers
    }
    // Neither click concerns the filter file, but each brings an update, hence two messages.
    Click(1020);
    Click(1027);
    ASSERT_EQ(answerer.messages.size(), 2u);
    for (const platform::MessageBoxRequest& message : answerer.messages) {
        EXPECT_EQ(message.text, kFilterMessage);
        EXPECT_EQ(message.icon, MessageIcon::Stop);
    }
    const double builtIn7[] = {1, 2, 4, 12, 4, 2, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg.m_weights7[i], builtIn7[i]) << i;

    answerer.messages.clear();
    Click(1037); // off: the file is not read
    EXPECT_TRUE(answerer.messages.empty());
    // Index 3 is the middle weight: 12 in the built-in set, 1 once the weighting is off.
    EXPECT_EQ(dlg.m_weights7[3], 1.0);
}

TEST_F(MainWindowTest, SettingsAndPlacementComeBackAtTheNextStart)
{
    CTesseloDlg& first = Start();
    // Each click flips a default: 1017 goes off and the others come on, with 1007 displacing 1005
    // and 1020 displacing 1018. 1028 has to be among them, because it enables the spin control
    // used below.
    for (int id : {1017, 1008, 1007, 1020, 1027, 1030, 1037, 1028})
        Click(id);
    Combo()->setFocus();
    QTest::keyClick(Combo(), Qt::Key_Down);
    auto* spin = qobject_cast<platform::UpDownControl*>(first.GetDlgItem(1021));
    QTest::mouseClick(spin->LeftArrow(), Qt::LeftButton);
    first.MoveWindow(platform::Rect{40, 30, 40 + 900, 30 + 700});
    const platform::Rect placed = first.GetWindowRect();
    answerer.messages.clear();
    Close();
    EXPECT_TRUE(answerer.messages.empty());

    CTesseloDlg& second = Start();
    for (int id : {1016, 1008, 1007, 1020, 1027, 1030, 1037, 1028})
        EXPECT_TRUE(Button(id)->isChecked()) << id;
    for (int id : {1017, 1005, 1018, 1029})
        EXPECT_FALSE(Button(id)->isChecked()) << id;
    EXPECT_EQ(Combo()->currentIndex(), 1);
    EXPECT_EQ(second.m_nShift1, -1);
    EXPECT_EQ(Text(1025), "-1");
    EXPECT_TRUE(second.GetDlgItem(1021)->isEnabled());
    // Pulled back inside where it would stick out past the screen's right or
    // bottom edge (the test screen may be smaller than the window).
    const QSize screen = CTesseloDlg::PrimaryScreenSize();
    // Only the right and bottom edges pull the window back. A 900 pixel wide window at 40 stays
    // there on a 1920 pixel screen, but on an 800 pixel one it moves to 800 - 900 = -100.
    const int left = std::min(placed.left, screen.width() - placed.Width());
    const int top = std::min(placed.top, screen.height() - placed.Height());
    const platform::Rect expected{left, top, left + placed.Width(), top + placed.Height()};
    EXPECT_EQ(second.GetWindowRect().ToQRect(), expected.ToQRect());
    EXPECT_FALSE(second.IsZoomed());

    // Closing while maximised must save both the maximised state and the rectangle to restore, not
    // the maximised size. A left edge of -100 would come back as 0.
    second.ShowMaximized();
    Close();
    CTesseloDlg& third = Start();
    EXPECT_TRUE(third.IsZoomed());
    // Saved with coordinates off the screen's left or top edge as 0.
    const platform::Rect restored = third.GetRestoredRect();
    EXPECT_EQ(restored.left, std::max(expected.left, 0));
    EXPECT_EQ(restored.bottom, std::max(expected.bottom, 0));
}

TEST_F(MainWindowTest, ReadOnlyPreferenceFileIsReportedAtEveryChangeAndAtClosing)
{
    Start();
    Close(); // writes the file
    // The file has to exist before it can be made read-only, hence the first start and close. It
    // stays readable, so only saving fails.
    ASSERT_EQ(0, chmod(PrefPath().c_str(), 0444));
    Start();
    // Dropping whatever came up during the start leaves exactly three messages to count: one for
    // each of the two clicks and one for closing.
    answerer.messages.clear();
    Click(1030);
    Click(1008);
    Close();
    ASSERT_EQ(answerer.messages.size(), 3u);
    for (const platform::MessageBoxRequest& message : answerer.messages) {
        EXPECT_EQ(message.text, kPrefMessage);
        EXPECT_EQ(message.icon, MessageIcon::Stop);
    }
}

} // namespace
