// The data exchange between a dialog's controls and the members of its class,
// one direction per run, with the standard rules:
// - a check box exchanges 0 (off) or 1 (on); a member outside 0..2 is reset
//   to 0 before it is set to the control, and 2 shows as on;
// - a radio group exchanges the index of its selected button, -1 when none;
//   setting selects exactly the button with that index (none when there is
//   no such button);
// - a drop-down list exchanges its selection index, -1 when none;
// - binding attaches a control object to its control, or puts a window of the
//   caller's in place of the control.
#pragma once

class QWidget;

namespace platform {

class CControl;
class CDialog;

class DataExchange {
public:
    DataExchange(CDialog& dialog, bool saveAndValidate);

    // true: controls to members; false: members to controls.
    bool Saving() const { return m_saveAndValidate; }

    void Check(int id, int& value);
    // firstId: any radio button of the group, normally its first.
    void Radio(int firstId, int& value);
    void ComboIndex(int id, int& value);
    void Control(int id, CControl& control);
    // The control (a black-rectangle static) is replaced by window, which
    // takes its place, size and stacking; the caller keeps owning window.
    void Control(int id, QWidget& window);

private:
    CDialog& m_dialog;
    bool m_saveAndValidate;
};

} // namespace platform
