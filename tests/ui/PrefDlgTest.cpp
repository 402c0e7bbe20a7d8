// The preferences dialog run from the main window: what it opens with, what
// OK stores and hands to the graphs, and that Cancel changes nothing.
#include "../spectrum/CaseName.h"
#include "UiAnswerer.h"

#include "measurement/LoadMeasurement.h"
#include "graph/CGraphView.h"
#include "platform/Text.h"
#include "settings/PrefRecord.h"
#include "ui/CColorStatic.h"
#include "ui/CPrefDlg.h"
#include "ui/CTesseloDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using platform::Color;
using platform::MakeColor;

// The curve colours and the two picks all differ, so an exact pixel match tells which curve, or
// which pick, a graph has drawn.
constexpr Color kColour1 = MakeColor(0xFF, 0x00, 0x00);
constexpr Color kColour2 = MakeColor(0x00, 0x80, 0x00);
constexpr Color kColour3 = MakeColor(0x00, 0x00, 0xFF);
constexpr Color kColour4 = MakeColor(0x80, 0x00, 0x80);
constexpr Color kPickedA = MakeColor(0x12, 0xA4, 0x56);
constexpr Color kPickedB = MakeColor(0xB0, 0x60, 0x0C);

// Gives null when the control is absent or of another class; the tests use the result unchecked,
// so a wrong id crashes rather than fails.
CColorStatic* Swatch(platform::CDialog& dialog, int id)
{
    return dynamic_cast<CColorStatic*>(dialog.GetDlgItem(id));
}

// Curves count from 1, so their lists have the ids 1032 to 1035; 1031 itself is the second swatch.
QComboBox* StyleList(platform::CDialog& dialog, int curve)
{
    return qobject_cast<QComboBox*>(dialog.GetDlgItem(1031 + curve));
}

// The button's handler runs inside click(), so the modal result read next is the one that handler
// left. Callbacks return it as the dialog's answer.
int Click(platform::CDialog& dialog, int id)
{
    qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))->click();
    return dialog.GetModalResult();
}

// The window is never shown, so the graph gets a fixed size here and is painted by grab(). Only
// exact matches count: a blended edge pixel adds nothing.
int PixelsOf(CGraphView& graph, Color colour)
{
    graph.resize(567, 312);
    const QImage image = graph.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == platform::ToQColor(colour).rgb();
    return count;
}

// The main window, never shown (so it saves nothing), with a measurement in
// each slot and every curve drawn in the record's four colours, backgrounds
// included; slot 2's counts are doubled so that its curves lie apart from
// slot 1's.
class PrefDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the window is built, so that TearDown puts back the record as it stood
        // before construction or this set-up could touch it.
        m_saved = prefRecord;
        window = std::make_unique<CTesseloDlg>();
        SetPrefDefaults();
        prefRecord.color1 = kColour1;
        prefRecord.color2 = kColour2;
        prefRecord.color3 = kColour3;
        prefRecord.color4 = kColour4;
        window->ApplyPrefs(); // the display controls at their defaults, whatever the file held

        window->m_slot1 = LoadMeasurement(VELLUMIR_FIXTURES "/measurement_crlf_shiftjis.ats").measurement;
        ASSERT_TRUE(window->m_slot1);
        // A copy of its own: the doubling below leaves slot 1's counts as loaded.
        window->m_slot2 = window->m_slot1;
        for (double& count : window->m_slot2->foreground.counts)
            count *= 2;
        for (double& count : window->m_slot2->background->counts)
            count *= 2;
        window->m_bAlwaysBg = 1;
        const Color colours[] = { kColour1, kColour2, kColour3, kColour4 };
        for (CGraphView* graph : Graphs()) {
            for (int curve = 1; curve <= 4; ++curve)
                graph->SetCurveColor(curve, colours[curve - 1]);
        }
        window->UpdateGraphs();
        // Shows that slot 1's background is really visible in its own colour; without this, the
        // later checks for zero such pixels could pass on an empty graph.
        ASSERT_GT(PixelsOf(*window->m_pMainGraph, kColour2), 0);
        // The title was made while the old unit held. Changing the unit after UpdateGraphs leaves
        // "[Count]" standing until another update runs.
        ASSERT_STREQ("[Count]", window->m_pMainGraph->GetYTitle());
        // Seen only if the dialog's OK runs the update.
        window->m_nYUnit = 1;
    }

    void TearDown() override { prefRecord = m_saved; }

    std::vector<CGraphView*> Graphs() const
    {
        return { window->m_pMainGraph, window->m_pLowZoom, window->m_pPotassiumZoom };
    }

    UiAnswerer answerer;
    // Declared after the answerer it refers to and before the window, so destruction runs window,
    // scope, answerer.
    platform::ScopedModalAnswerer scoped { answerer };
    std::unique_ptr<CTesseloDlg> window;

private:
    PrefRecord m_saved;
};

TEST_F(PrefDialogTest, OpensWithTheColoursOfCurvesOneAndThreeAndEveryCurveStyle)
{
    // Four different styles in falling order, so a list tied to the wrong curve shows: curve 2
    // must open at index 5 - 2 = 3.
    prefRecord.style1 = 4;
    prefRecord.style2 = 3;
    prefRecord.style3 = 2;
    prefRecord.style4 = 1;
    answerer.onDialog = [](platform::CDialog& dialog) {
        EXPECT_EQ(platform::FromCP932("環境設定"), dialog.windowTitle());
        EXPECT_EQ(kColour1, Swatch(dialog, 1030)->GetColor());
        EXPECT_EQ(kColour3, Swatch(dialog, 1031)->GetColor());
        for (int curve = 1; curve <= 4; ++curve)
            EXPECT_EQ(5 - curve, StyleList(dialog, curve)->currentIndex()) << curve;
        return platform::IDCANCEL;
    };
    window->RunPrefDialog();
    // The checks above sit in the callback and would be skipped silently if no dialog opened.
    EXPECT_EQ(1, answerer.dialogsShown);
}

TEST_F(PrefDialogTest, DefaultStylesShowSolidAndDottedLines)
{
    SetPrefDefaults();
    std::vector<std::string> shown;
    answerer.onDialog = [&shown](platform::CDialog& dialog) {
        for (int curve = 1; curve <= 4; ++curve)
            shown.push_back(platform::ToCP932(StyleList(dialog, curve)->currentText()));
        return platform::IDCANCEL;
    };
    window->RunPrefDialog();
    EXPECT_EQ((std::vector<std::string> { "実線", ".......", "実線", "......." }), shown);
}

struct OkCase {
    const char* name;
    std::deque<Color> picks; // chooser answers for swatch 1, then swatch 2
    // Expected after OK for both curves of the slot, measured and background.
    Color slot1;
    Color slot2;
    int backgroundStyle1;
};

class PrefDialogOkTest : public PrefDialogTest, public ::testing::WithParamInterface<OkCase> { };

TEST_P(PrefDialogOkTest, StoresSlotColoursForBothOfTheirCurvesAndRedrawsEveryGraph)
{
    const OkCase& c = GetParam();
    // All four differ from one another, and just curve 2's list is touched, so a style stored in
    // the wrong field shows.
    prefRecord.style1 = 0;
    prefRecord.style2 = 2;
    prefRecord.style3 = 1;
    prefRecord.style4 = 4;
    answerer.pickedColours = c.picks;
    answerer.onDialog = [&c](platform::CDialog& dialog) {
        if (!c.picks.empty()) {
            QTest::mouseClick(Swatch(dialog, 1030), Qt::LeftButton);
            QTest::mouseClick(Swatch(dialog, 1031), Qt::LeftButton);
        }
        StyleList(dialog, 2)->setCurrentIndex(c.backgroundStyle1);
        return Click(dialog, platform::IDOK);
    };
    window->RunPrefDialog();

    EXPECT_EQ(c.slot1, prefRecord.color1);
    EXPECT_EQ(c.slot1, prefRecord.color2);
    EXPECT_EQ(c.slot2, prefRecord.color3);
    EXPECT_EQ(c.slot2, prefRecord.color4);
    EXPECT_EQ((std::vector<int> { 0, c.backgroundStyle1, 1, 4 }),
        (std::vector<int> { prefRecord.style1, prefRecord.style2, prefRecord.style3, prefRecord.style4 }));
    for (CGraphView* graph : Graphs()) {
        EXPECT_GT(PixelsOf(*graph, c.slot1), 0);
        EXPECT_GT(PixelsOf(*graph, c.slot2), 0);
        // Holds even in the "Unchanged" case: OK alone turns curve 2 from kColour2 to kColour1, so
        // a missing redraw is caught without any pick.
        EXPECT_EQ(0, PixelsOf(*graph, kColour2)); // slot 1's background now in slot 1's colour
        EXPECT_EQ(0, PixelsOf(*graph, kColour4));
    }
    EXPECT_STREQ("[cps]", window->m_pMainGraph->GetYTitle());
}

// With no picks the swatches keep their opening colours, those of curves 1 and 3, and these become
// the slots' colours.
INSTANTIATE_TEST_SUITE_P(Choices, PrefDialogOkTest,
    ::testing::Values(OkCase { "Unchanged", {}, kColour1, kColour3, 2 },
        OkCase { "PickedColoursAndStyle", { kPickedA, kPickedB }, kPickedA, kPickedB, 3 }),
    CaseName());

TEST_F(PrefDialogTest, CancelChangesNothingEvenAfterAColourWasPicked)
{
    const PrefRecord before = prefRecord;

    answerer.pickedColours = { kPickedA };
    answerer.onDialog = [](platform::CDialog& dialog) {
        QTest::mouseClick(Swatch(dialog, 1030), Qt::LeftButton);
        // Proves that the pick reached the swatch, so Cancel has something to discard.
        EXPECT_EQ(kPickedA, Swatch(dialog, 1030)->GetColor());
        StyleList(dialog, 1)->setCurrentIndex(3);
        return Click(dialog, platform::IDCANCEL);
    };
    window->RunPrefDialog();

    // Compares the whole record, so fields this test never names are covered too.
    EXPECT_EQ(0, std::memcmp(&before, &prefRecord, sizeof before));
    for (CGraphView* graph : Graphs()) {
        EXPECT_EQ(0, PixelsOf(*graph, kPickedA));
        // OK would have merged this colour into curve 1's; its presence shows the graphs kept
        // their four separate colours.
        EXPECT_GT(PixelsOf(*graph, kColour2), 0);
    }
    // The unit was already changed in SetUp, so the old title means that Cancel ran no update.
    EXPECT_STREQ("[Count]", window->m_pMainGraph->GetYTitle());
}

} // namespace
