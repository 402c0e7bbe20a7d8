/*
 * Drives a probe dialog through Qt events and checks what a CDialog does with them: placing
 * controls from a template, exchanging data with members, and reporting clicks, spins, menu
 * commands and drops. The fixture creates a new dialog for each of its tests, and the probe
 * records what its handlers receive in members that the tests read back. UpdateData(false) carries
 * members to the controls and UpdateData(true) carries the controls' state back, so a test sets a
 * member, calls the first, looks at the control and then calls the second. The last test uses no
 * fixture, because it runs a dialog modally and needs a scripted answerer in place first.
 */
#include "ProbeDialog.h"
#include "ScriptedAnswerer.h"

#include "platform/DialogTemplate.h"
#include "platform/UpDownControl.h"
#include "platform/WindowMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class DialogTest : public ::testing::Test {
protected:
    // Create() builds the dialog without a modal loop, so a test keeps control and sends the
    // events itself. If it fails, the test body doesn't run.
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }

    // Qt delivers a drop only to the widget that accepted the drag's entry.
    // The drop event ends the drop; the handler runs from the event loop
    // afterwards, which the test then lets run.
    void DragAndDrop(const QMimeData& mime, QPoint point)
    {
        QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The count is taken before the drop is sent and must be the same right after it; only the
        // posted call that follows may add an entry.
        const size_t handled = dialog.drops.size();
        QCoreApplication::sendEvent(&dialog, &drop);
        EXPECT_EQ(dialog.drops.size(), handled) << "handled inside the drop event";
        // Only queued calls addressed to the dialog itself are delivered here, so a handler queued
        // on another object would not run.
        QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
    }

    QAbstractButton* Button(int id) { return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)); }
    QComboBox* Combo() { return qobject_cast<QComboBox*>(dialog.GetDlgItem(1033)); }
    // Gives the three buttons in the order of their index in the group, which is the number that
    // the radio member exchanges.
    std::vector<bool> DisplayRadios()
    {
        return {Button(1005)->isChecked(), Button(1006)->isChecked(), Button(1007)->isChecked()};
    }

    ProbeDialog dialog;
};

TEST_F(DialogTest, ControlsStandAtTheirTemplatePlaces)
{
    const platform::DialogTemplate* t = platform::FindDialogTemplate(102);
    ASSERT_NE(t, nullptr);
    // The expected places are worked out with the dialog's own base units, so the test doesn't
    // depend on the font the machine provides.
    const platform::DialogBaseUnits base = dialog.GetBaseUnits();
    EXPECT_EQ(dialog.GetClientRect().Width(), platform::HorizontalUnitsToPixels(t->cx, base));
    EXPECT_EQ(dialog.GetClientRect().Height(), platform::VerticalUnitsToPixels(t->cy, base));
    for (const platform::ControlTemplate& c : t->controls) {
        const QWidget* item = dialog.GetDlgItem(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        const platform::Rect expected = platform::DialogRectToPixels(c.x, c.y, c.cx, c.cy, base);
        EXPECT_EQ(item->x(), expected.left) << c.id;
        EXPECT_EQ(item->y(), expected.top) << c.id;
        EXPECT_EQ(item->width(), expected.Width()) << c.id;
        if (c.kind != platform::ControlKind::DropDownList) { // its template height is the dropped list's
            EXPECT_EQ(item->height(), expected.Height()) << c.id;
        }
    }
    EXPECT_LT(Combo()->height(), platform::VerticalUnitsToPixels(54, base));
    EXPECT_FALSE(dialog.GetDlgItem(1001)->isVisible()) << "the Debug button stays hidden";
    EXPECT_EQ(Combo()->itemText(1), QStringLiteral("cps"));
}

struct CheckCase {
    int member;
    bool shownChecked;
    // The value right after UpdateData(false), which corrects a member outside 0 to 2 in place.
    int memberAfterSet;
};

TEST_F(DialogTest, CheckBoxExchangesZeroOrOneAndResetsMembersOutsideZeroToTwo)
{
    const CheckCase cases[] = {{-1, false, 0}, {0, false, 0}, {1, true, 1}, {2, true, 2}, {3, false, 0}};
    for (const CheckCase& c : cases) {
        // A member of 2 shows as checked and stays 2, but reads back as 1, because the box can
        // only report checked or not. A member of 3 leaves the box clear and is set to 0 at once.
        dialog.check = c.member;
        dialog.UpdateData(false);
        EXPECT_EQ(Button(1016)->isChecked(), c.shownChecked) << c.member;
        EXPECT_EQ(dialog.check, c.memberAfterSet) << c.member;
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.check, c.shownChecked ? 1 : 0) << c.member;
    }
}

struct RadioCase {
    int member;
    std::vector<bool> checked;
    // The value after UpdateData(true), which is -1 when no button is selected.
    int memberAfterSave;
};

TEST_F(DialogTest, RadioGroupExchangesTheIndexOfItsSelectedButton)
{
    // The order matters: -1 follows 2 and so has a selection to clear, and 1 follows two cases
    // that leave none selected. An index of 3 is past the last button, selects nothing and reads
    // back as -1.
    const RadioCase cases[] = {
        {0, {true, false, false}, 0},
        {2, {false, false, true}, 2},
        {-1, {false, false, false}, -1},
        {3, {false, false, false}, -1},
        {1, {false, true, false}, 1},
    };
    for (const RadioCase& c : cases) {
        dialog.radio = c.member;
        dialog.UpdateData(false);
        EXPECT_EQ(DisplayRadios(), c.checked) << c.member;
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.radio, c.memberAfterSave) << c.member;
    }
}

TEST_F(DialogTest, ComboExchangesItsSelectionIndex)
{
    // Pairs of the member before and after the round trip. The box has entries 0 and 1, so an
    // index of 2 selects nothing and comes back as -1.
    const int cases[][2] = {{1, 1}, {0, 0}, {2, -1}, {-1, -1}};
    for (const auto& c : cases) {
        dialog.combo = c[0];
        dialog.UpdateData(false);
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.combo, c[1]) << c[0];
    }
}

TEST_F(DialogTest, RadioGroupsRunToTheNextGroupStartAndCountOnlyRadioButtons)
{
    dialog.radio = 0;
    dialog.UpdateData(false);
    // Gives the second group a selection of its own, so that a click in the first group would
    // clear it if the two were joined.
    Button(1018)->setChecked(true);

    QTest::mouseClick(Button(1007), Qt::LeftButton);
    EXPECT_EQ(DisplayRadios(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Button(1018)->isChecked()) << "the filter group is a group of its own";

    QTest::mouseClick(Button(1020), Qt::LeftButton);
    EXPECT_FALSE(Button(1018)->isChecked());
    EXPECT_TRUE(Button(1007)->isChecked());
    // If the check box belonged to the exclusive group, checking it would clear the button
    // selected just before.
    QTest::mouseClick(Button(1037), Qt::LeftButton);
    EXPECT_TRUE(Button(1020)->isChecked()) << "a check box after the group is no member";
}

TEST_F(DialogTest, SpinProposesMinusOneToTheRightAndPlusOneToTheLeft)
{
    auto* spin = qobject_cast<platform::UpDownControl*>(dialog.GetDlgItem(1021));
    ASSERT_NE(spin, nullptr);
    QTest::mouseClick(spin->RightArrow(), Qt::LeftButton);
    QTest::mouseClick(spin->LeftArrow(), Qt::LeftButton);
    spin->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(spin, key);
    // The first two entries come from the arrow clicks, the other four from the keys in the order
    // sent: Right and Up give -1, Left and Down give +1.
    EXPECT_EQ(dialog.deltas, (std::vector<int>{-1, +1, -1, +1, -1, +1}));

    spin->setEnabled(false);
    QTest::mouseClick(spin->RightArrow(), Qt::LeftButton);
    EXPECT_EQ(dialog.deltas.size(), 6u) << "a disabled spin proposes nothing";
}

TEST_F(DialogTest, ComboReportsTheUsersSelectionOnly)
{
    // The selection starts at 1 so that the Up key has an entry to move to. Setting it from the
    // program must not count as a change, although Qt's currentIndexChanged signal fires for that
    // too.
    dialog.combo = 1;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.selectionChanges, 0);
    Combo()->setFocus();
    QTest::keyClick(Combo(), Qt::Key_Up);
    EXPECT_EQ(dialog.selectionChanges, 1);
    EXPECT_EQ(Combo()->currentIndex(), 0);
}

TEST_F(DialogTest, ControlObjectsReachTheirControls)
{
    // Each call goes through the control object and is checked on the Qt widget with id 1016,
    // which shows that the two are bound to each other.
    dialog.showButton.SetCheck(1);
    EXPECT_TRUE(Button(1016)->isChecked());
    dialog.showButton.EnableWindow(false);
    EXPECT_FALSE(Button(1016)->isEnabled());
    dialog.showButton.SetWindowText("その1表示");
    EXPECT_EQ(dialog.showButton.GetWindowText(), "その1表示");
}

TEST_F(DialogTest, BoundWindowTakesTheStaticsPlaceAndOutlivesTheDialog)
{
    const platform::DialogTemplate* t = platform::FindDialogTemplate(102);
    const platform::ControlTemplate& graph = *std::find_if(t->controls.begin(), t->controls.end(),
                                                           [](const auto& c) { return c.id == 1000; });
    const platform::Rect expected
        = platform::DialogRectToPixels(graph.x, graph.y, graph.cx, graph.cy, dialog.GetBaseUnits());
    EXPECT_EQ(dialog.GetDlgItem(1000), &dialog.view);
    EXPECT_EQ(dialog.view.parentWidget(), dialog.ClientArea());
    // A platform Rect ends one past its last column, while a QRect's right() is the last column
    // itself, so this also checks that the conversion allows for the difference.
    EXPECT_EQ(platform::Rect::FromQRect(dialog.view.geometry()).right, expected.right);
    EXPECT_EQ(dialog.view.geometry(), expected.ToQRect());

    dialog.EndDialog(platform::IDOK);
    // A Qt parent deletes its children, so the view must be detached before the dialog's window
    // goes; it is still used through the probe here.
    EXPECT_EQ(dialog.view.parentWidget(), nullptr);
    EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(DialogTest, EscapeCloseBoxAndEnterEndTheDialogAndDestroyItOnce)
{
    struct EndCase {
        const char* action;
        std::function<void(ProbeDialog&)> act;
        int result;
    };
    const EndCase cases[] = {
        {"Escape", [](ProbeDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, platform::IDCANCEL},
        {"close box", [](ProbeDialog& d) { d.close(); }, platform::IDCANCEL},
        {"Enter on a check box",
         [](ProbeDialog& d) {
             // The focus must be on something other than a push button, which would take Enter as
             // a click on itself and leave the dialog open.
             d.GetDlgItem(1016)->setFocus();
             QTest::keyClick(d.GetDlgItem(1016), Qt::Key_Return);
         },
         platform::IDOK},
    };
    for (const EndCase& c : cases) {
        // Ending a dialog destroys it, so each case needs a probe of its own.
        ProbeDialog probe;
        ASSERT_TRUE(probe.Create());
        c.act(probe);
        // The result must still be readable after the window has been destroyed.
        EXPECT_EQ(probe.GetModalResult(), c.result) << c.action;
        EXPECT_FALSE(probe.IsCreated()) << c.action;
        // A second end must do nothing: the count of destructions stays at 1.
        probe.EndDialog(platform::IDOK);
        EXPECT_EQ(probe.destroyed, 1) << c.action;
    }
}

TEST_F(DialogTest, EnterClicksTheFocusedPushButton)
{
    QWidget* button = dialog.GetDlgItem(1009);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(dialog.clicks1009, 1);
    EXPECT_TRUE(dialog.IsCreated());
}

TEST_F(DialogTest, WindowMenuSitsAboveTheClientAreaAndSendsItsCommands)
{
    // Both sizes are taken before the first GetSystemMenu() call, which adds the bar. The window
    // must grow by the bar's height and the client area move down by as much, keeping its own
    // size.
    const platform::Rect before = dialog.GetWindowRect();
    const platform::Rect client = dialog.GetClientRect();

    platform::CMenu* menu = dialog.GetSystemMenu();
    ASSERT_NE(menu, nullptr);
    menu->AppendSeparator();
    menu->AppendItem(0x10, "Vellumir について(&A)...");
    menu->AppendSeparator();
    menu->AppendItem(0x20, "環境設定...");

    EXPECT_EQ(dialog.GetClientRect().Width(), client.Width());
    EXPECT_EQ(dialog.GetClientRect().Height(), client.Height());
    const int barHeight = dialog.GetWindowRect().Height() - before.Height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(dialog.ClientArea()->y(), barHeight);

    const QList<QAction*> actions = menu->Menu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[0]->isSeparator());
    EXPECT_TRUE(actions[2]->isSeparator());
    // Triggered in the reverse of the order they were added, so the recorded ids show that each
    // command follows its item and not its position.
    actions[3]->trigger();
    actions[1]->trigger();
    EXPECT_EQ(dialog.commands, (std::vector<unsigned>{0x20, 0x10}));
    EXPECT_EQ(dialog.GetSystemMenu(), menu) << "one menu bar";
}

TEST_F(DialogTest, DroppedLocalFilesArriveInOrderWithTheClientPoint)
{
    dialog.GetSystemMenu(); // the client area then starts below the bar
    QMimeData mime;
    // As a file manager writes them: percent-encoded bytes, here UTF-8 and
    // Shift-JIS (測定), a blank and a percent sign.
    mime.setData(QStringLiteral("text/uri-list"),
        "file:///tmp/a%20b%25.ats\r\n"
        "https://example.org/x.ats\r\n"
        "file:///tmp/%E6%B8%AC%E5%AE%9A.ats\r\n"
        "file:///tmp/%91%AA%92%E8.ats\r\n");
    const QPoint dialogPoint(120, 200);
    DragAndDrop(mime, dialogPoint);

    ASSERT_EQ(dialog.drops.size(), 1u);
    // The web address is dropped and the other three keep their order. Paths are plain bytes: the
    // Shift-JIS name arrives as it was encoded and is not turned into UTF-8.
    EXPECT_EQ(dialog.drops[0].paths,
        (std::vector<std::string> {
            "/tmp/a b%.ats", "/tmp/\xe6\xb8\xac\xe5\xae\x9a.ats", "/tmp/\x91\xaa\x92\xe8.ats" }));
    // The event's point counts from the top of the dialog, the reported one from the client area:
    // with a bar 20 pixels high, (120, 200) would arrive as (120, 180).
    EXPECT_EQ(dialog.drops[0].point, dialogPoint - QPoint(0, dialog.ClientArea()->y()));

    QMimeData textOnly;
    // Text that looks like a path and a web address are not local files, so the count of drops
    // stays at 1.
    textOnly.setText(QStringLiteral("/tmp/a.ats"));
    textOnly.setUrls({QUrl(QStringLiteral("https://example.org/y.ats"))});
    DragAndDrop(textOnly, dialogPoint);
    EXPECT_EQ(dialog.drops.size(), 1u);
}

TEST(DialogModalRun, AnswererGetsTheInitialisedDialogAndItsResultIsReturned)
{
    ScriptedAnswerer answerer;
    // Runs in place of the modal loop, once the controls exist. Escape ends the dialog inside the
    // callback, and the result returned here is what DoModal() gives its caller.
    answerer.onDialog = [](platform::CDialog& d) {
        EXPECT_TRUE(d.IsCreated());
        EXPECT_NE(d.GetDlgItem(1009), nullptr);
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.GetModalResult();
    };
    // Declared after the answerer and so destroyed before it, which keeps the installed answerer
    // alive for as long as it can be called.
    const platform::ScopedModalAnswerer scope(answerer);
    ProbeDialog probe;
    EXPECT_EQ(probe.DoModal(), platform::IDCANCEL);
    EXPECT_EQ(answerer.dialogsShown, 1);
    EXPECT_EQ(probe.destroyed, 1);

    // No template has this id, so DoModal() reports failure with -1.
    platform::CDialog unknown(4711);
    EXPECT_EQ(unknown.DoModal(), -1);
}

} // namespace
