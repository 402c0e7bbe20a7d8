// What the window hands on: display controls to the curves the graphs get,
// a damaged preference file to the controls and back to the file, and the
// command line's files to the slots.
#include "MainWindowTestBase.h"
#include "SmallMeasurement.h"

#include "app/StartupFiles.h"

#include <QTest>

#include <fstream>
#include <vector>

namespace {

using platform::MessageIcon;

// Weights that move a spike: the five-channel set takes the channel two
// below, the seven-channel set the channel three above.
constexpr char kShiftingWeights[] = "# five\n1\n0\n0\n0\n0\n# seven\n0\n0\n0\n0\n0\n0\n1\n";

constexpr int kUnitCps = -1; // not a control id: choose "cps" in the unit box

struct Sample {
    int curve;
    int keV;
    double value;
};

struct ControlsCase {
    const char* name;
    std::vector<int> actions; // control ids clicked in turn, or kUnitCps
    std::vector<Sample> expected;
    bool background; // curve 2 shown
};

const ControlsCase kControlsCases[] = {
    { "measured counts", { 1005 }, { { 1, 300, 1010 }, { 1, 301, 10 }, { 1, 100, 10 } }, false },
    { "background scaled to the measuring time", { 1006 }, { { 1, 100, 210 }, { 1, 300, 10 } }, false },
    { "difference, below zero where the background is high", { 1007 },
        { { 1, 300, 1000 }, { 1, 301, 0 }, { 1, 100, -200 } }, false },
    { "counts per second", { kUnitCps }, { { 1, 300, 10.1 }, { 1, 100, 0.1 } }, false },
    { "normalised to the maximum", { 1027 }, { { 1, 300, 1 }, { 1, 100, 10.0 / 1010 } }, false },
    { "plain five-channel mean", { 1019 },
        { { 1, 297, 10 }, { 1, 298, 210 }, { 1, 300, 210 }, { 1, 302, 210 }, { 1, 303, 10 } }, false },
    { "plain seven-channel mean", { 1020 },
        { { 1, 296, 10 }, { 1, 297, 1070.0 / 7 }, { 1, 303, 1070.0 / 7 }, { 1, 304, 10 } }, false },
    { "five channels weighted by the filter file", { 1037, 1019 }, { { 1, 302, 1010 }, { 1, 300, 10 } },
        false },
    { "seven channels weighted by the filter file", { 1037, 1020 }, { { 1, 297, 1010 }, { 1, 300, 10 } },
        false },
    { "background curve in counts", { 1008 }, { { 1, 300, 1010 }, { 2, 100, 210 }, { 2, 300, 10 } }, true },
    { "background curve per second", { 1008, kUnitCps },
        { { 1, 300, 10.1 }, { 2, 100, 2.1 }, { 2, 300, 0.1 } }, true },
    { "background curve normalised", { 1008, 1027 }, { { 1, 300, 1 }, { 2, 100, 1 }, { 2, 300, 20.0 / 420 } },
        true },
};

void PrintTo(const ControlsCase& c, std::ostream* out) { *out << c.name; }

class DisplayControlsTest : public MainWindowTestBase, public ::testing::WithParamInterface<ControlsCase> {
protected:
    void Act(int action)
    {
        if (action != kUnitCps) {
            Click(action);
            return;
        }
        Combo()->setFocus();
        QTest::keyClick(Combo(), Qt::Key_Down);
        ASSERT_EQ(Combo()->currentIndex(), 1);
    }
};

// Each control, used as a user does, reaches the values the graphs are given:
// the main graph at sample i keV, the low-energy zoom (from 200 keV) at i - 200.
TEST_P(DisplayControlsTest, ReachTheCurvesOfTheGraphs)
{
    const ControlsCase& c = GetParam();
    std::ofstream(FilterPath(), std::ios::binary | std::ios::trunc) << kShiftingWeights;
    CTesseloDlg& dlg = Start();
    LoadSmallMeasurement(dlg);
    for (int action : c.actions)
        Act(action);
    ASSERT_TRUE(answerer.messages.empty());

    EXPECT_TRUE(Main().IsCurveVisible(1));
    EXPECT_EQ(c.background, Main().IsCurveVisible(2));
    EXPECT_FALSE(Main().IsCurveVisible(3)) << "slot 2 is empty";
    for (const Sample& s : c.expected) {
        EXPECT_NEAR(s.value, Main().GetCurveValues(s.curve)[s.keV], 1e-9)
            << "curve " << s.curve << " at " << s.keV;
        if (s.keV >= 200) {
            EXPECT_NEAR(s.value, dlg.m_pLowZoom->GetCurveValues(s.curve)[s.keV - 200], 1e-9)
                << "low-energy zoom, curve " << s.curve << " at " << s.keV;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, DisplayControlsTest, ::testing::ValuesIn(kControlsCases),
    [](const ::testing::TestParamInfo<ControlsCase>& row) { return "Case" + std::to_string(row.index); });

class MainWindowHandOverTest : public MainWindowTestBase { };

// A preference file that this program never writes: every control field out
// of range and a shift of 99. The window shows what the controls can show,
// and the next save writes the corrected values.
TEST_F(MainWindowHandOverTest, DamagedPreferenceFileIsCorrectedOnTheControlsAndInTheFile)
{
    SetPrefDefaults();
    prefRecord.shiftOn1 = 1;
    prefRecord.shift1 = 99;
    prefRecord.shift2 = -99;
    prefRecord.show2 = 2;
    prefRecord.spectrumKind = 7;
    prefRecord.filterKind = -3;
    prefRecord.yUnit = 5;
    prefRecord.gw = 3;
    prefRecord.style1 = 9;
    ASSERT_EQ(0, WritePrefFile(workFolder));

    Start();
    EXPECT_EQ(Text(1025), "10");
    EXPECT_EQ(Text(1026), "-10");
    EXPECT_TRUE(Button(1017)->isChecked());
    EXPECT_TRUE(Button(1005)->isChecked());
    EXPECT_TRUE(Button(1018)->isChecked());
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_FALSE(Button(1037)->isChecked());
    EXPECT_STREQ(Main().GetYTitle(), "[Count]");

    Close();
    std::ifstream file(PrefPath(), std::ios::binary);
    PrefRecord saved {};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(&saved), sizeof saved));
    EXPECT_EQ(saved.shift1, 10);
    EXPECT_EQ(saved.shift2, -10);
    EXPECT_EQ(saved.shiftOn1, 1);
    EXPECT_EQ(saved.show2, 1);
    EXPECT_EQ(saved.spectrumKind, 0);
    EXPECT_EQ(saved.filterKind, 0);
    EXPECT_EQ(saved.yUnit, 0);
    EXPECT_EQ(saved.gw, 0);
    EXPECT_EQ(saved.style1, 0);
}

// Records whether slot 1 already held a measurement when each message showed.
class LoadWatchingAnswerer : public ScriptedAnswerer {
public:
    explicit LoadWatchingAnswerer(const CTesseloDlg& window)
        : m_window(window)
    {
    }
    int AnswerMessageBox(const platform::MessageBoxRequest& request) override
    {
        slot1LoadedWhenShown.push_back(m_window.m_slot1.has_value());
        return ScriptedAnswerer::AnswerMessageBox(request);
    }
    std::vector<bool> slot1LoadedWhenShown;

private:
    const CTesseloDlg& m_window;
};

// Two files from the command line go to the two slots in their order; with
// three the notice about several files comes before anything is loaded, and
// the third is left alone.
TEST_F(MainWindowHandOverTest, CommandLineFilesGoToTheirSlots)
{
    AtsFile a, b, c;
    a.id = "CMD-A";
    a.time = 1000;
    b.id = "CMD-B";
    b.time = 2000;
    c.id = "CMD-C";
    const std::vector<std::string> files
        = { MakeFile("a.ats", a), MakeFile("b.ats", b), MakeFile("c.ats", c) };

    CTesseloDlg& dlg = Start();
    LoadStartupFiles(dlg, { files[0], files[1] });
    EXPECT_TRUE(answerer.messages.empty());
    EXPECT_EQ(dlg.m_slot1->ats->identifier, "CMD-A");
    EXPECT_EQ(dlg.m_slot1->ats->time, 1000);
    EXPECT_EQ(dlg.m_slot2->ats->identifier, "CMD-B");
    EXPECT_EQ(dlg.m_slot2->ats->time, 2000);

    CTesseloDlg& again = Start();
    LoadWatchingAnswerer watching(again);
    const platform::ScopedModalAnswerer scope(watching);
    LoadStartupFiles(again, files);
    ASSERT_EQ(watching.messages.size(), 1u);
    EXPECT_EQ(watching.messages[0].text,
        "申し訳ないですが一度にひとつの ats ファイルのみしか受け付けられません。\n"
        "最後に受け付けた ats ファイルを読み込みます。");
    EXPECT_EQ(watching.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(watching.slot1LoadedWhenShown, std::vector<bool> { false }) << "the notice comes first";
    EXPECT_EQ(again.m_slot1->ats->identifier, "CMD-A");
    EXPECT_EQ(again.m_slot2->ats->identifier, "CMD-B");
}

} // namespace
