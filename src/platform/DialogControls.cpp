#include "platform/DialogControls.h"

#include "platform/ClassicControlStyle.h"
#include "platform/ScaledPicture.h"
#include "platform/Translations.h"
#include "platform/UpDownControl.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace platform {

namespace {

QWidget* MakePushButton(const ControlTemplate& control, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Enter is the dialog's business: it clicks the focused push button, else
    // the default one.
    button->setAutoDefault(false);
    button->setDefault((control.style & ctl::DefaultButton) != 0);
    return button;
}

QWidget* MakeDropDownList(const ControlTemplate& control, int templateId, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    for (const char* item : control.items)
        combo->addItem(TranslateTemplateText(templateId, item));
    return combo;
}

QWidget* MakeText(const ControlTemplate& control, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (control.style & ctl::Centre)
        horizontal = Qt::AlignHCenter;
    else if (control.style & ctl::Right)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QWidget* MakeGroupBox(const QString& text, QWidget* parent)
{
    auto* box = new QGroupBox(text, parent);
    // Only a frame: clicks reach the controls inside it, which are its
    // siblings, not its children.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QWidget* MakeBlackRect(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    // A plain child widget lets its parent's background show through; without this fill the black
    // palette colour would never appear.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::black);
    frame->setPalette(palette);
    return frame;
}

QWidget* MakeIcon(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(LoadScaledPicture(QString::fromLatin1(control.text)));
    return label;
}

// The texts shown are the template's, translated; an icon's names a picture.
QWidget* MakeWidget(const ControlTemplate& control, int templateId, QWidget* parent)
{
    const auto text = [&] { return TranslateTemplateText(templateId, control.text); };
    switch (control.kind) {
    case ControlKind::PushButton:
        return MakePushButton(control, text(), parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text(), parent);
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text(), parent);
        radio->setAutoExclusive(false); // the dialog groups its radio buttons
        return radio;
    }
    case ControlKind::DropDownList:
        return MakeDropDownList(control, templateId, parent);
    case ControlKind::GroupBox:
        return MakeGroupBox(text(), parent);
    case ControlKind::Text:
        return MakeText(control, text(), parent);
    case ControlKind::BlackRect:
        return MakeBlackRect(parent);
    case ControlKind::Icon:
        return MakeIcon(control, parent);
    case ControlKind::UpDown:
        return new UpDownControl((control.style & ctl::ArrowKeys) != 0, parent);
    }
    return new QWidget(parent);
}

// Tab stops take the focus from the keyboard and the mouse; other buttons,
// lists and spin controls only from a click; statics never.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::DropDownList:
    case ControlKind::UpDown:
        return (control.style & ctl::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    default:
        return Qt::NoFocus;
    }
}

} // namespace

QWidget* CreateControlWidget(const ControlTemplate& control, int templateId, QWidget* parent)
{
    QWidget* widget = MakeWidget(control, templateId, parent);
    if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton
        || control.kind == ControlKind::DropDownList)
        widget->setStyle(ClassicControlStyle());
    widget->setFocusPolicy(FocusPolicyOf(control));
    if (control.style & ctl::Hidden)
        widget->setVisible(false);
    return widget;
}

void SetDroppedHeight(QComboBox& combo, int droppedHeight)
{
    // The closed box keeps its own height; the rest holds the list inside its
    // frame, in whole rows.
    const int frame = 2 * combo.view()->frameWidth();
    // An empty list has no row to measure, so the font height stands in.
    const int rowHeight = combo.count() > 0 ? combo.view()->sizeHintForRow(0) : combo.fontMetrics().height();
    const int listHeight = droppedHeight - combo.sizeHint().height() - frame;
    // With a dropped height of 100, a closed box of 20, a frame of 2 and rows of 15, 78 pixels
    // remain and 5 rows show. Too small a height still gives one row, and a row height of zero or
    // less is never divided by.
    combo.setMaxVisibleItems(std::max(1, rowHeight > 0 ? listHeight / rowHeight : 1));
}

} // namespace platform
