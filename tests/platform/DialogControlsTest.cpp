// Controls as the templates size them: every check-box and radio-button label
// fits its box beside a 13-pixel indicator and a 3-pixel gap, and drop-down
// lists drop below the box no taller than the template's dropped height,
// scrolling when they hold more rows.
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/Text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace {

using platform::ControlKind;

class TemplateDialog : public platform::CDialog {
public:
    explicit TemplateDialog(int id)
        : CDialog(id)
    {
    }
};

class DialogControlsTest : public ::testing::TestWithParam<int> {
protected:
    // A fatal failure here keeps googletest from running the test body, so the bodies can use the
    // template pointer and the controls without checking them again.
    void SetUp() override
    {
        dialogTemplate = platform::FindDialogTemplate(GetParam());
        ASSERT_NE(nullptr, dialogTemplate);
        ASSERT_TRUE(dialog.Create());
    }

    // The parameter is already set when the fixture is constructed, so it can pick the template
    // here; the controls are there to look up only after Create().
    TemplateDialog dialog { GetParam() };
    const platform::DialogTemplate* dialogTemplate = nullptr;
};

// Run over the templates that have such controls; each must have some.
class LabelledButtonsTest : public DialogControlsTest { };
// Parameters apply to every test of a fixture, so the two kinds of control need a fixture each:
// template 130 is run for its drop-down lists only.
class DropDownListsTest : public DialogControlsTest { };

TEST_P(LabelledButtonsTest, EveryCheckBoxAndRadioButtonLabelFitsBesideItsIndicator)
{
    int buttons = 0;
    for (const platform::ControlTemplate& control : dialogTemplate->controls) {
        const bool check = control.kind == ControlKind::CheckBox;
        if (!check && control.kind != ControlKind::RadioButton)
            continue;
        ++buttons;
        auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(control.id));
        ASSERT_NE(nullptr, button) << control.id;
        QStyleOptionButton option;
        // This copies the button's rectangle, state and font, but not its label, which has to be
        // set separately before the style is asked for the parts.
        option.initFrom(button);
        option.text = button->text();
        const QStyle* style = button->style();
        const QRect indicator = style->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        const QRect contents = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        EXPECT_EQ(QSize(13, 13), indicator.size()) << control.id;
        // QRect::right() is the last column inside the rectangle, hence the 1 before the gap of 3.
        // An indicator starting at column 0 ends at 12, and its label starts at 16.
        EXPECT_EQ(indicator.right() + 1 + 3, contents.left()) << control.id;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width())
            << control.id << " " << control.text;
    }
    EXPECT_GT(buttons, 0);
}

TEST_P(DropDownListsTest, DropBelowTheBoxWithinTheTemplateHeightAndScroll)
{
    dialog.show();
    int lists = 0;
    for (const platform::ControlTemplate& control : dialogTemplate->controls) {
        if (control.kind != ControlKind::DropDownList)
            continue;
        ++lists;
        auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(control.id));
        ASSERT_NE(nullptr, combo) << control.id;
        // For a drop-down list the template's height covers the closed box and the open list
        // together, so both heights are added up against it below.
        const platform::Rect dropped = platform::DialogRectToPixels(
            control.x, control.y, control.cx, control.cy, platform::BaseUnitsOf(dialog.font()));
        combo->showPopup();
        // The view sits inside a popup window of its own; that window's frame, not the view, is
        // what takes up room on the screen.
        QWidget* popup = combo->view()->window();
        ASSERT_TRUE(popup->isVisible()) << control.id;
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect list = popup->frameGeometry();
        // QRect::bottom() is the box's last row, so the list's frame may share that one row with
        // it: a box from 100 with height 20 allows a list from 119.
        EXPECT_GE(list.top(), box.bottom()) << control.id << ": the list drops below the box";
        EXPECT_LE(box.height() + list.height(), dropped.Height()) << control.id;
        const bool allRowsFit = combo->maxVisibleItems() >= combo->count();
        // This holds in both directions: a list that shows all its rows must not scroll, and one
        // that doesn't must.
        EXPECT_EQ(allRowsFit, combo->view()->verticalScrollBar()->maximum() == 0) << control.id;
        combo->hidePopup();
    }
    EXPECT_GT(lists, 0);
}

INSTANTIATE_TEST_SUITE_P(Templates, LabelledButtonsTest, ::testing::Values(102));
INSTANTIATE_TEST_SUITE_P(Templates, DropDownListsTest, ::testing::Values(102, 130));

} // namespace
