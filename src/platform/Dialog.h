// The dialog base: a window built from a dialog template, run modally, with
// the standard OK and Cancel handling (close box and Escape cancel; Enter
// clicks the focused push button, else the default one, else OK), the data
// exchange, the routing of control notifications to handlers, the window
// menu, window placement and dropped files.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/ModalSeam.h"
#include "platform/Rect.h"

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QMenuBar;

namespace platform {

class CMenu;
class DataExchange;

// Files dropped onto a dialog: their paths in drop order as file-system
// bytes, and the drop point in the dialog's client coordinates.
struct DroppedFiles {
    std::vector<std::string> paths;
    QPoint point;
};

enum class SizeType { Restored, Minimized, Maximized };

class CDialog : public QDialog {
    Q_OBJECT

public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    // Creates the window, runs it until it ends and destroys it. Returns
    // IDOK, IDCANCEL or the value given to EndDialog; with a modal answerer
    // installed, what the answerer returns. -1 for an unknown template.
    int DoModal();

    // Creates the window from the template and initialises it without
    // waiting for it to end (the first half of DoModal). false for an unknown
    // template.
    bool Create();
    bool IsCreated() const { return m_created; }

    // Ends the dialog with result and destroys its window (OnDestroy runs
    // once); the object and its control objects stay.
    void EndDialog(int result);
    // The value given to EndDialog; -1 while the dialog has not ended.
    int GetModalResult() const { return m_modalResult; }

    // Runs the data exchange: controls to members when saveAndValidate,
    // members to controls otherwise. false when there is no window.
    bool UpdateData(bool saveAndValidate = true);

    // The control with the given id; nullptr when there is none.
    QWidget* GetDlgItem(int id) const;
    // The control made for the template's entry index, those without an id
    // among them; nullptr when there is none.
    QWidget* GetTemplateControl(size_t index) const;
    // A control's rectangle in client coordinates; empty for an unknown id.
    Rect GetItemClientRect(int id) const;
    // Moves and sizes a control within the client area; with repaint it is
    // redrawn at once.
    void MoveDlgItem(int id, const Rect& rect, bool repaint);
    DialogBaseUnits GetBaseUnits() const { return m_baseUnits; }

    // The window's outer rectangle in screen coordinates: the area it draws
    // itself (menu bar and client area) with the window manager's frame
    // around it, where the window manager reports its frame.
    Rect GetWindowRect() const;
    // The client area (below the menu bar) in client coordinates.
    Rect GetClientRect() const;
    // The outer rectangle when the window is neither maximised nor minimised.
    Rect GetRestoredRect() const;
    bool IsZoomed() const;
    bool IsIconic() const;
    // Moves and sizes the window to the outer rectangle rect.
    void MoveWindow(const Rect& rect);
    void ShowMaximized();
    // Shows the window above the others.
    void ShowOnTop();
    // The smallest outer size the user can drag the window to.
    void SetMinTrackSize(int width, int height);
    // Repaints the whole window, every control included.
    void Invalidate();
    static QSize PrimaryScreenSize();
    // The primary screen less the desktop's panels.
    static QSize PrimaryScreenAvailableSize();
    // The rectangles of all screens of the desktop.
    static std::vector<Rect> ScreenRects();

    // The window menu; nullptr when the template has none or the window does
    // not exist. The menu bar appears the first time it is asked for, and the
    // window grows by its height so that the client area keeps its size.
    CMenu* GetSystemMenu();

    QWidget* ClientArea() const { return m_client; }

protected:
    // After the controls exist; the default runs the data exchange members to
    // controls. Returning true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    // Button 1 and Enter: the data exchange controls to members, then ends
    // with IDOK.
    virtual void OnOK();
    // Button 2, Escape and the close box: ends with IDCANCEL.
    virtual void OnCancel();
    // While the window is being destroyed, its controls still there.
    virtual void OnDestroy();
    // A command of the window menu.
    virtual void OnSysCommand(unsigned id);
    // After every size change of the window and when it is shown; cx, cy is
    // the client size.
    virtual void OnSize(SizeType type, int cx, int cy);
    // Local files dropped onto a template that accepts them; called from the
    // event loop once the drop itself has been accepted and finished.
    virtual void OnDropFiles(const DroppedFiles& drop);

    // Handlers of control notifications, looked up by control id: a click of
    // a button, check box or radio button; a selection in a drop-down list
    // by the user; a step proposed by an up-down control.
    void MapClicked(int id, std::function<void()> handler);
    void MapSelChange(int id, std::function<void()> handler);
    void MapDeltaPos(int id, std::function<void(int delta)> handler);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class DataExchange;

    struct RadioGroup {
        QButtonGroup* exclusive;
        std::vector<QAbstractButton*> buttons; // template order
    };

    void BuildWindow(const DialogTemplate& dialogTemplate);
    void BuildControls(const DialogTemplate& dialogTemplate);
    void RouteNotifications(int id, QWidget* control);
    void LayOutMenuBarAndClient();
    void NotifySize();
    void ResizeKeepingClient(int extraHeight);
    // The window manager's frame around the window, asked for once.
    QMargins Frame() const;
    void CentreOnOwner();
    void FocusFirstTabStop();
    void DestroyWindow();
    void DispatchClicked(int id);
    int DefaultCommandId() const;

    // For the data exchange.
    RadioGroup* RadioGroupOf(int id);
    void AdoptWindow(int id, QWidget& window);

    int m_templateId;
    const DialogTemplate* m_template = nullptr;
    DialogBaseUnits m_baseUnits;
    bool m_created = false;
    bool m_inModalLoop = false;
    bool m_placedDuringInit = false;
    mutable bool m_frameKnown = false;
    mutable QMargins m_frame;
    int m_modalResult = -1;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::unique_ptr<CMenu> m_menu;
    std::map<int, QWidget*> m_items;
    std::vector<QPointer<QWidget>> m_templateControls; // in template order
    std::vector<RadioGroup> m_radioGroups;
    std::map<int, size_t> m_radioGroupOfId;
    std::vector<QPointer<QWidget>> m_adopted; // windows placed by the data exchange, not ours
    std::map<int, std::function<void()>> m_clicked;
    std::map<int, std::function<void()>> m_selChange;
    std::map<int, std::function<void(int)>> m_deltaPos;
};

} // namespace platform
