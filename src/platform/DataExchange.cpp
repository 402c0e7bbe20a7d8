/*
 * Moves values between a dialog's controls and variables passed by reference, in the direction
 * fixed at construction. Each value method finds its control through the dialog by id and leaves
 * the variable alone if the control is missing or of another type. The Control overloads ignore
 * the direction and bind on every run.
 */
#include "platform/DataExchange.h"

#include "platform/ControlWrappers.h"
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace platform {

DataExchange::DataExchange(CDialog& dialog, bool saveAndValidate)
    : m_dialog(dialog)
    , m_saveAndValidate(saveAndValidate)
{
}

void DataExchange::Check(int id, int& value)
{
    auto* box = qobject_cast<QAbstractButton*>(m_dialog.GetDlgItem(id));
    if (box == nullptr)
        return;
    if (m_saveAndValidate) {
        value = box->isChecked() ? 1 : 0;
        return;
    }
    // The reset reaches the member as well: 5 becomes 0 and shows as off, while 2 stays 2 until a
    // saving run stores 1.
    if (value < 0 || value > 2)
        value = 0;
    box->setChecked(value != 0);
}

void DataExchange::Radio(int firstId, int& value)
{
    CDialog::RadioGroup* group = m_dialog.RadioGroupOf(firstId);
    if (group == nullptr)
        return;
    const int count = static_cast<int>(group->buttons.size());
    if (m_saveAndValidate) {
        // Stays -1 when the loop finds no checked button.
        value = -1;
        for (int i = 0; i < count; ++i) {
            if (group->buttons[i]->isChecked()) {
                value = i;
                break;
            }
        }
        return;
    }
    // An exclusive group refuses to clear its checked button.
    group->exclusive->setExclusive(false);
    for (int i = 0; i < count; ++i)
        group->buttons[i]->setChecked(i == value);
    group->exclusive->setExclusive(true);
}

void DataExchange::ComboIndex(int id, int& value)
{
    CComboBox combo;
    combo.Attach(qobject_cast<QComboBox*>(m_dialog.GetDlgItem(id)));
    if (combo.Widget() == nullptr)
        return;
    if (m_saveAndValidate)
        value = combo.GetCurSel();
    else
        combo.SetCurSel(value);
}

void DataExchange::Control(int id, CControl& control)
{
    control.Attach(m_dialog.GetDlgItem(id));
}

void DataExchange::Control(int id, QWidget& window)
{
    m_dialog.AdoptWindow(id, window);
}

} // namespace platform
