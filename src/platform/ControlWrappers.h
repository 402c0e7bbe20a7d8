// Control objects: thin handles on the child windows of a dialog, attached by
// the data exchange. A handle outlives its window; once the window is gone
// every operation does nothing and every query returns its empty value.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

class QAbstractButton;
class QComboBox;

namespace platform {

class UpDownControl;

// Any control: statics, group boxes, and the base of the typed handles.
class CControl {
public:
    virtual ~CControl() = default;

    void Attach(QWidget* window) { m_window = window; }
    QWidget* Widget() const { return m_window; }

    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    bool IsWindowVisible() const;
    void SetWindowText(const char* text); // CP932
    std::string GetWindowText() const;    // CP932

private:
    QPointer<QWidget> m_window;
};

// Push buttons, check boxes and radio buttons.
class CButton : public CControl {
public:
    int GetCheck() const; // 1 checked, 0 not
    void SetCheck(int check);

private:
    QAbstractButton* Button() const;
};

// Drop-down lists.
class CComboBox : public CControl {
public:
    int GetCount() const;
    int GetCurSel() const; // -1 when nothing is selected
    void SetCurSel(int index); // an index outside the list selects nothing

private:
    QComboBox* Combo() const;
};

// Up-down (spin) controls.
class CSpinButtonCtrl : public CControl {
public:
    UpDownControl* UpDown() const;
};

// The text shown by a control or window, and setting it; CP932.
void SetWindowTextOf(QWidget* window, const char* text);
std::string GetWindowTextOf(const QWidget* window);

} // namespace platform
