/*
 * Passes text, state and selection between the handle objects and Qt, converting text between
 * CP932 and QString on the way. The two free functions choose the property that holds the text by
 * the widget's run-time type, and the text methods of CControl forward to them. The typed handles
 * cast the attached widget again at every call, so a handle that is empty, or attached to another
 * kind of widget, gets null from the cast.
 */
#include "platform/ControlWrappers.h"

#include "platform/Text.h"
#include "platform/UpDownControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace platform {

// A widget of no listed type gets the text as its window title. Null fails every cast and the last
// test, so nothing is set.
void SetWindowTextOf(QWidget* window, const char* text)
{
    const QString decoded = FromCP932(text);
    if (auto* button = qobject_cast<QAbstractButton*>(window))
        button->setText(decoded);
    else if (auto* label = qobject_cast<QLabel*>(window))
        label->setText(decoded);
    else if (auto* box = qobject_cast<QGroupBox*>(window))
        box->setTitle(decoded);
    else if (window != nullptr)
        window->setWindowTitle(decoded);
}

std::string GetWindowTextOf(const QWidget* window)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(window))
        return ToCP932(button->text());
    if (auto* label = qobject_cast<const QLabel*>(window))
        return ToCP932(label->text());
    if (auto* box = qobject_cast<const QGroupBox*>(window))
        return ToCP932(box->title());
    return window != nullptr ? ToCP932(window->windowTitle()) : std::string();
}

void CControl::EnableWindow(bool enable)
{
    if (m_window)
        m_window->setEnabled(enable);
}

bool CControl::IsWindowEnabled() const
{
    return m_window && m_window->isEnabled();
}

bool CControl::IsWindowVisible() const
{
    return m_window && m_window->isVisible();
}

void CControl::SetWindowText(const char* text)
{
    SetWindowTextOf(m_window, text);
}

std::string CControl::GetWindowText() const
{
    return GetWindowTextOf(m_window);
}

QAbstractButton* CButton::Button() const
{
    return qobject_cast<QAbstractButton*>(Widget());
}

int CButton::GetCheck() const
{
    const QAbstractButton* button = Button();
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check)
{
    if (QAbstractButton* button = Button())
        button->setChecked(check != 0);
}

QComboBox* CComboBox::Combo() const
{
    return qobject_cast<QComboBox*>(Widget());
}

int CComboBox::GetCount() const
{
    const QComboBox* combo = Combo();
    return combo != nullptr ? combo->count() : 0;
}

int CComboBox::GetCurSel() const
{
    const QComboBox* combo = Combo();
    return combo != nullptr ? combo->currentIndex() : -1;
}

// With three rows, 2 selects the last one, while 3 and -5 both become -1, Qt's index for no
// selection.
void CComboBox::SetCurSel(int index)
{
    if (QComboBox* combo = Combo())
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

UpDownControl* CSpinButtonCtrl::UpDown() const
{
    return qobject_cast<UpDownControl*>(Widget());
}

} // namespace platform

