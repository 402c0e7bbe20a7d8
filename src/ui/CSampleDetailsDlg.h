// "試料情報(&S)...": the sample details of each loaded slot, a column each:
// ID, name, container, weight, sampling date, customer and remark. A field
// left empty keeps the file's own value, shown greyed in it; "保存" keeps
// what was entered in the work folder's SampleRegister.csv under the file's
// digest.
#pragma once

#include "platform/Dialog.h"
#include "sample/SampleRegister.h"
#include "ui/CNuclideWindowDlg.h"

class QAbstractButton;
class QDateTimeEdit;
class QLineEdit;

class CSampleDetailsDlg : public platform::CDialog {
    Q_OBJECT

public:
    // The text fields, in the order of the form.
    enum Field { SampleId, Name, Geometry, Weight, Customer, Remark, FieldCount };

    CSampleDetailsDlg(const CNuclideWindowDlg::Slot& slot1, const CNuclideWindowDlg::Slot& slot2,
        QWidget* parent = nullptr);

    // slot: 0 for slot 1, 1 for slot 2.
    QLineEdit* Edit(int slot, Field field) const { return m_edits[slot][field]; }
    QAbstractButton* Dated(int slot) const;
    QDateTimeEdit* SampledDate(int slot) const { return m_dates[slot]; }
    bool Saved() const { return m_saved; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Whether the slot's details can be kept: a measurement whose file's
    // digest is known.
    bool Editable(int slot) const;
    void ShowSlot(int slot);
    // The details entered for the slot; false after telling the user what
    // cannot be read.
    bool Entered(int slot, SampleEntry& entry);

    CNuclideWindowDlg::Slot m_slots[2];
    SampleRegister m_register;
    bool m_registerDamaged = false;
    QLineEdit* m_edits[2][FieldCount] = {};
    QDateTimeEdit* m_dates[2] = {};
    bool m_saved = false;
};
