// Exploring spectra in the main window: zooming and panning the main graph,
// the logarithmic axis, stepping a slot through its folder, recent files.
// Left unused, none of it changes the design's pictures or preference file.
#include "MainWindowTestBase.h"

#include "platform/Text.h"
#include "settings/RecentFiles.h"
#include "spectrum/DerivedSpectra.h"
#include "ui/CChoiceMsNoDlg.h"
#include "ui/FolderStep.h"
#include "ui/GraphExplorer.h"
#include "ui/GraphReadOut.h"
#include "ui/RecentFilesMenu.h"
#include "ui/StatusNote.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

// Reads in binary, so a changed line ending counts as a difference too. A file that can't be
// opened gives an empty string and no error.
std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Drives the main graph as a user would: At() turns an energy into a pixel, and Drag() and Wheel()
// send mouse input there. Item() finds menu entries by their text. All of them work on the window
// that the base class currently holds, so after a restart they must be called anew and old results
// dropped.
class MainWindowExploreTest : public MainWindowTestBase {
protected:
    // A window with a measurement in each slot.
    CTesseloDlg& StartLoaded()
    {
        CTesseloDlg& dlg = Start();
        ChooseFile(1, MakeFile("one.ats"));
        // Its own time and peak give slot 2 a curve that can be told from slot 1's.
        AtsFile second;
        second.time = 1800;
        second.peak = 900.0;
        ChooseFile(2, MakeFile("two.ats", second));
        return dlg;
    }

    QImage MainPicture() { return Main().grab().toImage(); }

    QAction* Item(const char* text) const
    {
        // The text must match the whole entry, after conversion to the form the menus hold. The
        // first match in the window's menus is returned; without one the test is marked as failed
        // and the result is null.
        const QString wanted = platform::FromCP932(text);
        for (QMenu* menu : Window().findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->text() == wanted)
                    return action;
            }
        }
        ADD_FAILURE() << "no menu item " << wanted.toStdString();
        return nullptr;
    }

    // The pixel column of an energy and a row inside the plot.
    QPoint At(double energy) const
    {
        // The column follows the graph's current scale and range, so a point must be worked out
        // again after each zoom. The row is halfway between the origin and the top of the y axis,
        // and the 0.0 passed as the value has no effect on it.
        return QPoint(
            Main().DataToPoint(energy, 0.0).x(), (Main().GetOrigin().y() + Main().GetYAxisEnd().y()) / 2);
    }

    void Drag(QPoint from, QPoint to)
    {
        // The halfway move gives the graph a drag in progress before the end point arrives, as a
        // real mouse does.
        QTest::mousePress(&Main(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&Main(), (from + to) / 2);
        QTest::mouseMove(&Main(), to);
        QTest::mouseRelease(&Main(), Qt::LeftButton, {}, to);
    }

    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers = {})
    {
        // Just the angle is filled in, and the pixel distance stays empty. Qt counts in eighths of
        // a degree, so 120 is one notch of an ordinary wheel. Here a positive angle zooms in, or
        // moves towards lower energies with Shift.
        QWheelEvent event(at, Main().mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        // sendEvent returns after the graph has handled the event, so the new range can be checked
        // on the next line.
        QApplication::sendEvent(&Main(), &event);
    }

    // No separator is put between the folder and the name.
    std::string WorkPath(const char* name) const { return std::string(workFolder) + name; }
};

// At least one pixel column per keV, so that a drag can name every energy.
void MakeMainGraphWide(CTesseloDlg& dlg)
{
    // 4200 pixels leave room beside the plot for its 3499 keV at one pixel each or more.
    dlg.MoveWindow(platform::Rect { 0, 0, 4200, dlg.m_rcInitialWindow.Height() });
    QApplication::processEvents();
    dlg.m_pMainGraph->grab(); // lays it out at its new size
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_GE(dlg.m_pMainGraph->GetXScale(), 1.0);
}

TEST_F(MainWindowExploreTest, DragSelectsTheEnergyWindowAndFitsTheYRangeToThePointsInside)
{
    CTesseloDlg& dlg = StartLoaded();
    MakeMainGraphWide(dlg);
    // Taken after the resize, since the comparison at the end needs pictures of equal size.
    const QImage before = MainPicture();

    // Shorter than five pixels: a click, nothing changes.
    Drag(At(600), At(600) + QPoint(4, 0));
    EXPECT_EQ(Main().GetXMin(), 0.0);
    EXPECT_EQ(Main().GetXMax(), 3499.0);
    EXPECT_TRUE(dlg.findChild<GraphExplorer*>()->Band().isHidden());

    // Dragged from right to left on purpose: the window must still come out in order, 600 to 700.
    QTest::mousePress(&Main(), Qt::LeftButton, {}, At(700));
    QTest::mouseMove(&Main(), At(600));
    EXPECT_TRUE(dlg.findChild<GraphExplorer*>()->Band().isVisible()) << "the band shows while dragging";
    QTest::mouseRelease(&Main(), Qt::LeftButton, {}, At(600));
    EXPECT_FALSE(dlg.findChild<GraphExplorer*>()->Band().isVisible());
    EXPECT_EQ(Main().GetXMin(), 600.0);
    EXPECT_EQ(Main().GetXMax(), 700.0);

    // Works out the expected y range independently. Curves 1 and 3 are the spectra of the two
    // slots, and in the main graph the index of a value is its energy in keV, so the loop reads
    // 101 values per curve, both ends included. The extreme starting values are replaced by the
    // first sample.
    double lo = 1e300;
    double hi = -1e300;
    for (int curve : { 1, 3 }) {
        const double* values = Main().GetCurveValues(curve);
        for (int keV = 600; keV <= 700; ++keV) {
            lo = std::min(lo, values[keV]);
            hi = std::max(hi, values[keV]);
        }
    }
    // Changes lo and hi in place, adding the same margins that the graph is expected to use.
    WidenVerticalRange(lo, hi);
    EXPECT_DOUBLE_EQ(Main().GetYMin(), lo);
    EXPECT_DOUBLE_EQ(Main().GetYMax(), hi);

    // The read-out follows the window.
    Main().grab();
    // At() is evaluated in the zoomed window, so 650 keV now lies halfway across the plot and not
    // at its earlier column.
    const std::vector<ReadOutLine> readOut = ReadOutLines(Main(), Main(), At(650), true);
    ASSERT_FALSE(readOut.empty());
    EXPECT_EQ("650 keV", readOut[0].text);

    // The zooms keep their fixed ranges; a display change keeps the window.
    EXPECT_EQ(dlg.m_pLowZoom->GetXMin(), 200.0);
    // 1027 normalises the curves, which changes the y values but must leave the x window alone.
    // The second click below switches it off again; otherwise the final picture could not match.
    Click(1027);
    EXPECT_EQ(Main().GetXMin(), 600.0);
    EXPECT_EQ(Main().GetXMax(), 700.0);
    Click(1027);

    QTest::mouseDClick(&Main(), Qt::LeftButton, {}, At(650));
    EXPECT_EQ(MainPicture(), before) << "a double click brings back the design's picture exactly";
}

TEST_F(MainWindowExploreTest, WheelZoomsAboutTheCursorShiftPansAndTheWindowStaysInBounds)
{
    CTesseloDlg& dlg = StartLoaded();
    const QImage before = MainPicture();
    GraphExplorer& explorer = *dlg.findChild<GraphExplorer*>();

    const QPoint cursor = At(1764);
    // The energy at the centre of the cursor's pixel, not 1764 itself, because a column covers
    // several keV at this scale. With an origin at 50 and 0.25 pixels per keV, for example, 1764
    // falls in column 491, whose centre is (491.5 - 50) / 0.25 = 1766 keV.
    const double anchor
        = explorer.Range().lo + (cursor.x() + 0.5 - Main().GetOrigin().x()) / Main().GetXScale();
    Wheel(cursor, 120);
    // One notch divides the width by 1.25, so 3499 becomes 2799.2 keV.
    EXPECT_DOUBLE_EQ(explorer.Range().Width(), 3499 / 1.25);
    EXPECT_EQ(Main().GetXMax() - Main().GetXMin(), explorer.Range().Width());
    EXPECT_NEAR(
        Main().GetXMin() + (cursor.x() + 0.5 - Main().GetOrigin().x()) / Main().GetXScale(), anchor, 1e-6)
        << "the energy under the cursor keeps its place";

    const graph::XRange zoomed = explorer.Range();
    // The zoom left the lower edge near 353 keV. A tenth of the width is about 280, so the window
    // ends near 73 and the left edge does not yet interfere with the exact result.
    Wheel(cursor, 120, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(explorer.Range().lo, zoomed.lo - 0.1 * zoomed.Width());
    EXPECT_DOUBLE_EQ(explorer.Range().Width(), zoomed.Width());

    // Sixty notches would shrink the window by a factor of about 650,000, far past the limit, so
    // the width has to stop at kNarrowestWindow. The cursor is worked out anew for each notch
    // because the column of 1764 shifts as the scale grows.
    for (int i = 0; i < 60; ++i)
        Wheel(At(1764), 120);
    EXPECT_DOUBLE_EQ(explorer.Range().Width(), graph::kNarrowestWindow);
    EXPECT_LE(explorer.Range().lo, 1764.0);
    EXPECT_GE(explorer.Range().hi, 1764.0);
    // A notch with Shift moves a tenth of the width; the left edge stops it.
    const QPoint middle((Main().GetOrigin().x() + Main().GetXAxisEnd().x()) / 2, At(0).y());
    const double narrowLo = explorer.Range().lo;
    for (int i = 0; i < 5; ++i)
        Wheel(middle, 120, Qt::ShiftModifier);
    // Five notches add up to half a window. The tolerance allows for the rounding of five
    // successive steps.
    EXPECT_NEAR(explorer.Range().lo, narrowLo - 5 * 0.1 * graph::kNarrowestWindow, 1e-9);
    // Widens the window again, by up to 1.25^21, or about 108 times, so that the moves that follow
    // are long enough to reach the edge.
    for (int i = 0; i < 21; ++i)
        Wheel(middle, -120);
    const double width = explorer.Range().Width();
    EXPECT_GT(width, 1000.0);
    // Sixty moves of a tenth are six widths, more than 6000 keV given the check above, so the
    // window surely meets the left edge. There it must stop with its width unchanged, not be cut
    // narrower.
    for (int i = 0; i < 60; ++i)
        Wheel(middle, 120, Qt::ShiftModifier);
    EXPECT_EQ(explorer.Range().lo, 0.0);
    EXPECT_DOUBLE_EQ(explorer.Range().Width(), width);

    // From more than 1000 keV, six notches are enough to reach 3499. The rest must do nothing, and
    // the limits must land on 0 and 3499 exactly for the pictures to be equal.
    for (int i = 0; i < 60; ++i)
        Wheel(middle, -120);
    EXPECT_EQ(Main().GetXMin(), 0.0);
    EXPECT_EQ(Main().GetXMax(), 3499.0);
    EXPECT_EQ(MainPicture(), before) << "zoomed all the way out is the design's picture";
}

TEST_F(MainWindowExploreTest, ShowWholeAndLoadingAFileReturnToTheWholeRange)
{
    CTesseloDlg& dlg = StartLoaded();
    const QImage before = MainPicture();
    GraphExplorer& explorer = *dlg.findChild<GraphExplorer*>();

    explorer.ShowRange({ 1700, 1800 });
    Item("全体を表示")->trigger();
    EXPECT_EQ(MainPicture(), before);
    EXPECT_EQ(Item("全体を表示")->shortcut(), QKeySequence(Qt::Key_Home));

    // Zoomed in again first, so that the load has something to undo.
    explorer.ShowRange({ 1700, 1800 });
    ChooseFile(1, MakeFile("three.ats"));
    EXPECT_EQ(Main().GetXMin(), 0.0);
    EXPECT_EQ(Main().GetXMax(), 3499.0);
    // 250 is the grid step of the whole range; the load has to restore it along with the limits.
    EXPECT_EQ(Main().GetXStep(), 250.0);
}

TEST_F(MainWindowExploreTest, LogScaleOnAllGraphsIsKeptInTheViewFileAndOffAgainGivesTheSamePictures)
{
    Start();
    Close(); // a preference file to watch
    const std::string pref = FileBytes(PrefPath());
    CTesseloDlg& dlg = StartLoaded();
    const std::vector<CGraphView*> graphs = { dlg.m_pMainGraph, dlg.m_pLowZoom, dlg.m_pPotassiumZoom };
    // Pictures of the linear axis, taken before the first switch, for the comparison after the
    // second.
    std::vector<QImage> before;
    for (CGraphView* graph : graphs)
        before.push_back(graph->grab().toImage());

    QAction* log = Item("縦軸を対数目盛で表示");
    ASSERT_TRUE(log->isCheckable());
    EXPECT_EQ(log->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    log->trigger();
    for (CGraphView* graph : graphs) {
        EXPECT_EQ(graph->GetLogScale(), 1);
        // Whole decades around the positive values shown.
        double smallest = 0;
        double largest = 0;
        // Fills in the smallest and largest value above zero. A false result means there is none,
        // and the limits below would then mean nothing.
        ASSERT_TRUE(graph->GetPositiveYDataRange(smallest, largest));
        // The four inequalities keep each limit less than a decade away from the data, and the
        // last check makes the span a whole number of decades. Values from 3 to 1010 would give 1
        // to 10000: 1 is within a factor of ten of 3, 10000 is below 10100, and the span is 4
        // decades.
        EXPECT_LE(graph->GetYMin(), smallest);
        EXPECT_GT(graph->GetYMin() * 10, smallest);
        EXPECT_GE(graph->GetYMax(), largest);
        EXPECT_LT(graph->GetYMax(), largest * 10);
        const double decades = std::log10(graph->GetYMax() / graph->GetYMin());
        EXPECT_NEAR(decades, std::round(decades), 1e-12);
    }
    // The window is still open, so the choice is written when the item is triggered and not on
    // closing.
    EXPECT_EQ(FileBytes(WorkPath("Vellumir.view")), "log=1\n");
    EXPECT_EQ(FileBytes(PrefPath()), pref) << "the preference file knows nothing of it";

    log->trigger();
    EXPECT_EQ(FileBytes(WorkPath("Vellumir.view")), "log=0\n");
    for (std::size_t i = 0; i < graphs.size(); ++i)
        EXPECT_EQ(graphs[i]->grab().toImage(), before[i]) << "graph " << i;
}

TEST_F(MainWindowExploreTest, LogScaleChoiceComesBackAtTheNextStart)
{
    Start();
    Item("縦軸を対数目盛で表示")->trigger();
    Close();
    // A new window, so the item is looked up afresh: the earlier action belonged to the window
    // just closed.
    Start();
    EXPECT_TRUE(Item("縦軸を対数目盛で表示")->isChecked());
    EXPECT_EQ(Main().GetLogScale(), 1);
    EXPECT_EQ(Window().m_pPotassiumZoom->GetLogScale(), 1);
}

TEST_F(MainWindowExploreTest, LogScaleWithNothingPositiveShowsTheWarning)
{
    Start();
    // Without continuum or peak the measurement holds no counts, so taking the background away
    // leaves zero or less at each energy. A linear axis can show that and gives no warning; a
    // logarithmic one has nothing to place.
    AtsFile empty;
    empty.continuum = 0.0;
    empty.peak = 0.0;
    ChooseFile(1, MakeFile("empty.ats", empty));
    Click(1007); // [測定] - [BG]: nothing but the background taken away
    EXPECT_STREQ(Main().GetWarningText(), "");
    Item("縦軸を対数目盛で表示")->trigger();
    EXPECT_STREQ(Main().GetWarningText(), "対数目盛で表示できる値がありません");
    Item("縦軸を対数目盛で表示")->trigger();
    EXPECT_STREQ(Main().GetWarningText(), "");
}

// Adds a folder of its own to each test, filled with good, damaged and foreign files, for stepping
// a slot from one measurement to the next. The names are chosen so that alphabetical order, which
// puts s10 before s2, differs from the natural one.
class FolderStepTest : public MainWindowExploreTest {
protected:
    void SetUp() override
    {
        // The base is set up first, since its fixture must be ready before the folder is filled. A
        // failed ASSERT in here keeps the test body from running.
        MainWindowExploreTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : { "s1.ats", "s3.ats", "s10.ats" })
            ASSERT_TRUE(WriteMeasurement(InFolder(name), AtsFile()));
        // The unnamed stream is closed at the end of the statement, so the file is complete on
        // disk before a test reads it.
        std::ofstream(InFolder("s2.ats")) << "not a measurement\n";
        std::ofstream(InFolder("notes.txt")) << "not a measurement either\n";
        // Every kind a folder's batch takes, in any case; a CSV is stepped
        // past like the notes, though it reads.
        const std::pair<const char*, const char*> others[] = { { "spe_good.spe", "s4.spe" },
            { "n42_2011_prefixed_deviation.n42", "s5.N42" }, { "csv_energy_semicolon.csv", "s6.csv" } };
        for (const auto& [fixture, name] : others)
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(VELLUMIR_FIXTURES "/formats/") + QString::fromLatin1(fixture),
                    QString::fromStdString(InFolder(name))));
    }

    std::string InFolder(const char* name) const
    {
        return m_folder.filePath(QString::fromLatin1(name)).toStdString();
    }
    std::string Slot1() const { return Window().m_slot1FileName; }

    // Created with the fixture and deleted along with its files when the test is over.
    QTemporaryDir m_folder;
};

TEST_F(FolderStepTest, ListsTheFolderInNaturalOrder)
{
    // s2.ats is listed although it can't be read: the list goes by name, and the damage shows when
    // the file is loaded.
    const std::vector<std::string> expected = { InFolder("s1.ats"), InFolder("s2.ats"), InFolder("s3.ats"),
        InFolder("s4.spe"), InFolder("s5.N42"), InFolder("s10.ats") };
    EXPECT_EQ(MeasurementFilesBeside(InFolder("s3.ats")), expected);
}

TEST_F(FolderStepTest, StepsBothWaysPastTheDamagedFileAndStopsAtBothEnds)
{
    CTesseloDlg& dlg = Start();
    ChooseFile(1, InFolder("s1.ats"));
    // Later counts are compared with this one, so messages from the first load don't matter.
    const std::size_t shown = answerer.messages.size();
    const std::string parseFailed = "「" + InFolder("s2.ats") + "」をatsファイルとして読めませんでした。";

    // One call goes two files on: s2.ats fails with a message, and the step continues to s3.ats
    // and still reports success.
    EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Next), StepResult::Stepped);
    EXPECT_EQ(Slot1(), InFolder("s3.ats"));
    ASSERT_EQ(answerer.messages.size(), shown + 1) << "the damaged file's message, once";
    // Just the beginning is compared, so the message may go on with further detail.
    EXPECT_EQ(answerer.messages.back().text.substr(0, parseFailed.size()), parseFailed);
    const std::pair<const char*, MeasurementFormat> forward[] = { { "s4.spe", MeasurementFormat::Spe },
        { "s5.N42", MeasurementFormat::N42_2011 }, { "s10.ats", MeasurementFormat::Ats } };
    for (const auto& [next, format] : forward) {
        EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Next), StepResult::Stepped);
        EXPECT_EQ(Slot1(), InFolder(next));
        ASSERT_TRUE(Window().m_slot1);
        EXPECT_EQ(Window().m_slot1->format, format) << next;
    }
    // At the end the slot keeps its file; the step does not wrap round to s1.ats.
    EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Next), StepResult::EndOfFolder);
    EXPECT_EQ(Slot1(), InFolder("s10.ats"));

    for (const char* previous : { "s5.N42", "s4.spe", "s3.ats" }) {
        EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Previous), StepResult::Stepped);
        EXPECT_EQ(Slot1(), InFolder(previous));
    }
    EXPECT_EQ(answerer.messages.size(), shown + 1) << "the other kinds load without a box";
    // Going back from s3.ats meets s2.ats again. The failure is not remembered from the way
    // forward, so its message appears a second time.
    EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Previous), StepResult::Stepped);
    EXPECT_EQ(Slot1(), InFolder("s1.ats"));
    EXPECT_EQ(answerer.messages.size(), shown + 2);
    EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Previous), StepResult::EndOfFolder);
    EXPECT_EQ(Slot1(), InFolder("s1.ats"));
    EXPECT_EQ(answerer.messages.size(), shown + 2) << "the end of the folder shows no box";

    EXPECT_EQ(StepThroughFolder(dlg, 2, StepDirection::Next), StepResult::NoFile)
        << "an empty slot has no folder";
}

// The keys reach the window's items whichever control has the focus.
TEST_F(FolderStepTest, ShortcutsWorkWhicheverControlHasTheFocus)
{
    CTesseloDlg& dlg = Start();
    dlg.show();
    dlg.activateWindow();
    // Qt delivers shortcuts to the active window, so no key may be sent before this one is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ChooseFile(2, InFolder("s3.ats"));
    const int focusIds[] = { 1033, 1021, 1005, 1027, 1009 };
    std::string expected = InFolder("s3.ats");
    for (int i = 0; i < 5; ++i) {
        QWidget* control = dlg.GetDlgItem(focusIds[i]);
        control->setFocus();
        // Alternating between s3.ats and s4.spe makes each press change the file, so a key
        // swallowed by the focused control shows up as the wrong name.
        const bool forward = i % 2 == 0;
        // Sent to whichever widget holds the focus after setFocus, as a real key press would be,
        // and not straight to the window.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_PageDown : Qt::Key_PageUp,
            Qt::ControlModifier | Qt::ShiftModifier);
        expected = InFolder(forward ? "s4.spe" : "s3.ats");
        EXPECT_EQ(dlg.m_slot2FileName, expected) << "focus on " << focusIds[i];
    }
    dlg.findChild<GraphExplorer*>()->ShowRange({ 600, 700 });
    dlg.GetDlgItem(1033)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(Main().GetXMax(), 3499.0);
}

// Regression: every step put its file first in "最近使ったファイル", so a
// walk through a folder pushed every other file out. A walk keeps one entry,
// the file it has reached; the file it started from keeps its own.
TEST_F(FolderStepTest, AWalkThroughTheFolderKeepsOneRecentEntry)
{
    CTesseloDlg& dlg = Start();
    const std::string other = MakeFile("other.ats");
    ChooseFile(2, other);
    ChooseFile(1, InFolder("s1.ats"));
    // Reads the list again at each call, so it shows the state after the latest step.
    const auto recent = [&dlg] { return FindRecentFilesMenu(dlg)->Paths(); };

    // The slot goes from s1 past the damaged s2 to s3, on to s4 and back to s3. The entry for s4
    // must be gone afterwards, since s3 has taken its place.
    for (StepDirection direction : { StepDirection::Next, StepDirection::Next, StepDirection::Previous })
        ASSERT_EQ(StepThroughFolder(dlg, 1, direction), StepResult::Stepped);
    EXPECT_EQ(recent(), (std::vector<std::string> { InFolder("s3.ats"), InFolder("s1.ats"), other }));
    // The walk's entry now names the same file as the starting entry, and the two must become one.
    EXPECT_EQ(StepThroughFolder(dlg, 1, StepDirection::Previous), StepResult::Stepped);
    EXPECT_EQ(recent(), (std::vector<std::string> { InFolder("s1.ats"), other })) << "back where it started";

    // Opened again by hand, a file starts a walk of its own.
    ChooseFile(2, InFolder("s3.ats"));
    // Choosing s3.ats gave it an entry as a starting point, so the step to s4.spe adds one in
    // front and does not replace it.
    ASSERT_EQ(StepThroughFolder(dlg, 2, StepDirection::Next), StepResult::Stepped);
    EXPECT_EQ(recent(),
        (std::vector<std::string> { InFolder("s4.spe"), InFolder("s3.ats"), InFolder("s1.ats"), other }));
}

// The end of the folder beeps and shows, for three seconds, a note at the
// right of the menu bar; the bar keeps its height and the window's own area
// stays as it was. The start of the folder says so alike.
TEST_F(FolderStepTest, TheEndOfTheFolderIsNotedForThreeSeconds)
{
    CTesseloDlg& dlg = Start();
    // A child widget counts as visible just when its window is shown, so the checks on the note
    // need this.
    dlg.show();
    ChooseFile(1, InFolder("s10.ats"));
    auto* bar = dlg.findChild<QMenuBar*>();
    StatusNote* note = FindStatusNote(dlg);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    // Measured before the note appears, to prove later that it takes no room from the menu bar or
    // the window's contents.
    const int barHeight = bar->sizeHint().height();
    const QRect client = dlg.ClientArea()->geometry();
    const QImage clientPicture = dlg.ClientArea()->grab().toImage();

    Item("次のファイル (その1)")->trigger();
    // Started after the note is already up, so the measured time comes out slightly short. The 100
    // ms allowed below cover that.
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(Slot1(), InFolder("s10.ats"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), platform::FromCP932("フォルダの最後のファイルです"));
    EXPECT_EQ(bar->sizeHint().height(), barHeight);
    EXPECT_EQ(dlg.ClientArea()->geometry(), client);
    EXPECT_EQ(dlg.ClientArea()->grab().toImage(), clientPicture);
    // Converted to the menu bar's coordinates, the ones actionGeometry uses, so that the
    // rectangles can be compared.
    const QRect noteInBar(note->mapTo(bar, QPoint(0, 0)), note->size());
    for (QAction* menu : bar->actions())
        EXPECT_FALSE(bar->actionGeometry(menu).intersects(noteInBar)) << menu->text().toStdString();

    // qWaitFor keeps the event loop running, without which the note could not be hidden. The 5000
    // ms are just an upper limit for a note that stays.
    EXPECT_TRUE(QTest::qWaitFor([note] { return !note->isVisible(); }, 5000));
    EXPECT_GE(shown.elapsed(), StatusNote::kShownMs - 100);

    ChooseFile(1, InFolder("s1.ats"));
    Item("前のファイル (その1)")->trigger();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), platform::FromCP932("フォルダの最初のファイルです"));
}

TEST_F(MainWindowExploreTest, RecentFilesSurviveARestartNewestFirstWithoutRepeats)
{
    Start();
    const std::string one = MakeFile("one.ats");
    const std::string two = MakeFile("two.ats");
    ChooseFile(1, one);
    ChooseFile(2, two);
    ChooseFile(2, one);
    // After the first two choices the order is two, one. Choosing one again moves its entry to the
    // front and adds no second one.
    const std::vector<std::string> expected = { one, two };
    EXPECT_EQ(FindRecentFilesMenu(Window())->Paths(), expected);

    Close();
    CTesseloDlg& dlg = Start();
    EXPECT_EQ(FindRecentFilesMenu(dlg)->Paths(), expected);

    // The menu never looks at its files (one on a stalled mount would hang
    // it): a file that has gone stays listed and says so when chosen.
    std::remove(two.c_str());
    QMenu* recent = Item("最近使ったファイル")->menu();
    // Rebuilds the entries after the deletion. Both must still be listed and enabled, which shows
    // that the menu does not check for the files.
    FindRecentFilesMenu(dlg)->Refresh();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_TRUE(recent->actions()[0]->isEnabled());
    EXPECT_TRUE(recent->actions()[1]->isEnabled());
    // Choosing a recent file opens a dialog that asks for the slot; this answers slot 1. The load
    // then fails with one message and slot 1 stays empty.
    answerer.onDialog = [](platform::CDialog&) { return CChoiceMsNoDlg::kChoseSlot1; };
    const std::size_t messagesBefore = answerer.messages.size();
    recent->actions()[1]->trigger();
    EXPECT_EQ(answerer.messages.size(), messagesBefore + 1);
    EXPECT_EQ(dlg.m_slot1.has_value(), false);

    answerer.onDialog = [](platform::CDialog& dialog) {
        EXPECT_NE(dynamic_cast<CChoiceMsNoDlg*>(&dialog), nullptr);
        return CChoiceMsNoDlg::kChoseSlot2;
    };
    recent->actions()[0]->trigger();
    // One dialog for each choice: the slot was asked for with the missing file too.
    EXPECT_EQ(answerer.dialogsShown, 2);
    EXPECT_EQ(dlg.m_slot2.has_value(), true);
    EXPECT_EQ(dlg.m_slot2FileName, one);
    EXPECT_EQ(dlg.m_slot1.has_value(), false);
}

// Two windows on one work folder: what one adds to the recent files is not
// undone by the other's next addition, whatever each read at its start.
TEST_F(MainWindowExploreTest, TwoWindowsKeepEachOthersRecentFiles)
{
    const std::string list = RecentFilesPath(workFolder);
    // Both windows must start from an empty list, so the file goes before either of them is
    // created.
    std::remove(list.c_str());
    CTesseloDlg& first = Start();
    // Built directly and not through Start(), so that the first window stays open beside it.
    CTesseloDlg second;
    ASSERT_TRUE(second.Create());
    const std::string one = MakeFile("one.ats");
    const std::string two = MakeFile("two.ats");

    // The first window has been open since before this addition, so its own next one must take in
    // what the file holds by then. Writing back just the entries it knew from its start would lose
    // two.ats.
    FindRecentFilesMenu(second)->Add(two);
    ChooseFile(1, one);

    const std::vector<std::string> expected = { one, two };
    EXPECT_EQ(FindRecentFilesMenu(first)->Paths(), expected);
    // The file is checked as well as the menu, since it is what the windows share.
    EXPECT_EQ(ReadRecentFiles(list), expected);
}

} // namespace
