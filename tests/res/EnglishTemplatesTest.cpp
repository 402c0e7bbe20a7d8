// Every dialog template started under an English locale: no Japanese is
// left, every static text, button, check box, radio button, group title and
// list item shows its whole text in the rectangle the template gives it
// (sized for the Japanese texts), and no two controls overlap. A new
// template is covered by adding its id to kTemplateIds.
#include "LocaleLanguage.h"

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// Builds each listed dialog under an English locale and checks its texts and layout against the
// template it came from. The fixture installs the locale, finds the template and creates the
// dialog; Controls() then pairs the template's visible entries with their live widgets.
// NeededFor() turns such a pair into the text and the rectangle that text takes up. The three
// tests share these steps and look for Japanese left over, for texts larger than their control,
// and for controls that overlap. Measuring goes through the widget's own font and style, so
// results depend on those in use.
constexpr int kTemplateIds[] = { 100, 102, 129, 130, 140, 141, 142, 150, 151, 152 };

// The text as shown: a single '&' marks the mnemonic and takes no room.
QString Shown(QString text)
{
    // The doubled '&&' is set aside as \x01 first, or the removal of single marks would take it
    // too: "A && &B" becomes "A & B".
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

class EnglishTemplatesTest : public ::testing::TestWithParam<int> {
protected:
    // The assertions run in order of dependence: without the locale the texts would prove nothing,
    // and Controls() needs both the template and a created dialog.
    void SetUp() override
    {
        ASSERT_TRUE(m_english.Installed());
        m_template = platform::FindDialogTemplate(GetParam());
        ASSERT_NE(nullptr, m_template);
        ASSERT_TRUE(m_dialog.Create());
    }

    // The shown controls with their template entries, frames and all.
    std::vector<std::pair<const ControlTemplate*, QWidget*>> Controls() const
    {
        std::vector<std::pair<const ControlTemplate*, QWidget*>> controls;
        for (size_t i = 0; i < m_template->controls.size(); ++i) {
            // Widgets are looked up by their place in the template, not by id, so entries that
            // share an id stay apart.
            QWidget* widget = m_dialog.GetTemplateControl(i);
            // A missing widget is reported without ending the loop, so the other controls are
            // still collected. A fatal assertion could not be used here anyway, as the function
            // returns a value.
            EXPECT_NE(nullptr, widget) << "entry " << i;
            if (widget != nullptr && !(m_template->controls[i].style & platform::ctl::Hidden))
                controls.emplace_back(&m_template->controls[i], widget);
        }
        return controls;
    }

    // Must stay above m_dialog: members are built in the order of declaration, so the locale is in
    // place before the dialog is constructed, and it is given up only after the dialog is
    // destroyed.
    ScopedLocaleLanguage m_english { "en_US.UTF-8" };
    platform::CDialog m_dialog { GetParam() };
    const platform::DialogTemplate* m_template = nullptr;
};

// Where the whole of a control's text goes, in its own coordinates; nullopt
// for a control without text.
std::optional<QRect> NeededFor(const ControlTemplate& control, QWidget& widget, QString& text)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle* style = widget.style();
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        // The casts in this function are unchecked and rely on the template's kind matching the
        // widget class made for it.
        auto& button = static_cast<QAbstractButton&>(widget);
        text = button.text();
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        const QStyle::SubElement element = control.kind == ControlKind::PushButton
            ? QStyle::SE_PushButtonContents
            : control.kind == ControlKind::CheckBox ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
        // The style says where the contents begin, past the box or circle of a check box or radio
        // button. The size comes from the text itself, on one line and without its mnemonic mark,
        // so a long text reaches beyond the contents.
        const QRect contents = style->subElementRect(element, &option, &button);
        return QRect(contents.topLeft(), QSize(metrics.horizontalAdvance(Shown(text)), metrics.height()));
    }
    case ControlKind::Text: {
        auto& label = static_cast<QLabel&>(widget);
        text = label.text();
        // The label's width is kept for wrapping, but the height is practically unlimited, so that
        // wrapped lines are measured in full and not cut to the label.
        return metrics.boundingRect(
            QRect(0, 0, label.width(), 100000), Qt::TextWordWrap | label.alignment(), text);
    }
    case ControlKind::GroupBox: {
        auto& box = static_cast<QGroupBox&>(widget);
        text = box.title();
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    }
    default:
        // The caller's text stays as it was passed in, so callers hand over an empty one.
        return std::nullopt;
    }
}

TEST_P(EnglishTemplatesTest, NoJapaneseIsLeft)
{
    EXPECT_FALSE(HasJapanese(m_dialog.windowTitle())) << m_dialog.windowTitle().toStdString();
    const auto controls = Controls();
    // Without this check a dialog with no controls would pass, since the loop would have nothing
    // to look at.
    ASSERT_FALSE(controls.empty());
    for (const auto& [control, widget] : controls) {
        QString text;
        // Called for the text alone; the rectangle does not matter here.
        NeededFor(*control, *widget, text);
        EXPECT_FALSE(HasJapanese(text)) << control->id << ": " << text.toStdString();
        // NeededFor() returns nothing for a combo box, so its items are checked one by one here.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_FALSE(HasJapanese(combo->itemText(i)))
                    << control->id << ": " << combo->itemText(i).toStdString();
        }
    }
}

TEST_P(EnglishTemplatesTest, EveryTextFitsItsControl)
{
    const auto controls = Controls();
    ASSERT_FALSE(controls.empty());
    for (const auto& [control, widget] : controls) {
        QString text;
        const std::optional<QRect> needed = NeededFor(*control, *widget, text);
        if (needed) {
            // Position counts as well as size: a text that is small enough but starts too far
            // right or down still fails.
            EXPECT_TRUE(widget->rect().contains(*needed))
                << control->id << " \"" << Shown(text).toStdString() << "\" needs " << needed->width() << "x"
                << needed->height() << " at " << needed->x() << "," << needed->y() << " in "
                << widget->width() << "x" << widget->height();
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // The width of the edit field leaves out the arrow button. All items are held against
            // it, not just the current one, because each can become the text shown.
            const int field
                = combo->style()
                      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                      .width();
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field)
                    << control->id << ": " << combo->itemText(i).toStdString();
        }
    }
}

// Frames hold other controls, so only their titles count.
TEST_P(EnglishTemplatesTest, NoControlOverlapsAnother)
{
    const auto controls = Controls();
    ASSERT_FALSE(controls.empty());
    std::vector<std::pair<int, QRect>> places;
    for (const auto& [control, widget] : controls) {
        QRect place = widget->geometry();
        if (control->kind == ControlKind::GroupBox) {
            QString title;
            // The title's rectangle is in the box's own coordinates and is moved into the
            // dialog's, like the geometry of the other controls. The optional can be read
            // unchecked, as the GroupBox case of NeededFor() always returns a rectangle.
            place = NeededFor(*control, *widget, title)->translated(widget->pos());
            if (title.isEmpty())
                continue;
        }
        places.emplace_back(control->id, place);
    }
    for (size_t i = 0; i < places.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself. Rectangles that
        // merely touch edge to edge do not intersect.
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].second.intersects(places[j].second))
                << "controls " << places[i].first << " and " << places[j].first;
    }
}

// Each dialog becomes a test instance of its own, such as Dialog100. Instance names must be
// unique, so an id may stand in the list only once.
INSTANTIATE_TEST_SUITE_P(Templates, EnglishTemplatesTest, ::testing::ValuesIn(kTemplateIds),
    [](const ::testing::TestParamInfo<int>& row) { return "Dialog" + std::to_string(row.param); });

} // namespace
