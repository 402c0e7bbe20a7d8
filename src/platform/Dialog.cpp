/*
 * Turns a dialog template into a live Qt window, runs it with or without a modal loop, and takes
 * it down again so that the same object can be created anew. Create builds the window and its
 * controls, then lets OnInitDialog fill them. Button clicks, Enter, Escape and the close box meet
 * in DispatchClicked, which picks a mapped handler or the OK and Cancel defaults; those lead
 * through EndDialog to DestroyWindow. m_created guards the path: events and calls that need the
 * controls test it first, since Qt also delivers events before the window is built and after it is
 * gone.
 */
#include "platform/Dialog.h"

#include "platform/DataExchange.h"
#include "platform/DialogControls.h"
#include "platform/FrameExtents.h"
#include "platform/Text.h"
#include "platform/Translations.h"
#include "platform/UpDownControl.h"
#include "platform/WaitCursor.h"
#include "platform/WindowMenu.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace platform {

namespace {

QFont TemplateFont(const DialogTemplate& dialogTemplate)
{
    QFont font(FromCP932(dialogTemplate.fontFace));
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

Qt::WindowFlags WindowFlagsOf(unsigned style)
{
    Qt::WindowFlags flags = (style & dlg::AppWindow) ? Qt::Window : Qt::Dialog;
    // Switches off Qt's default set of title bar buttons, so that the window gets just the hints
    // its style asks for below.
    flags |= Qt::CustomizeWindowHint;
    if (style & dlg::Caption)
        flags |= Qt::WindowTitleHint;
    if (style & dlg::WindowMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & dlg::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & dlg::MaximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool HasLocalFile(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// The file name's bytes exactly as the URI carries them, percent-encoded:
// a name that is not valid UTF-8 (Shift-JIS from an archive made on
// Windows) stays the name of an existing file.
std::string LocalPathBytes(const QUrl& url)
{
    // A fully encoded path is pure ASCII, so toLatin1 loses nothing; "/a%83" becomes the three
    // bytes '/', 'a' and 0x83.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

} // namespace

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    if (!Create())
        return -1;
    // If OnInitDialog has already ended the dialog, its result is here and the loop below is
    // skipped, as m_created is false again.
    int result = m_modalResult;
    const ScopedNormalCursor normalCursor;
    if (ModalAnswerer* answerer = CurrentModalAnswerer()) {
        result = answerer->AnswerDialog(*this);
    } else if (m_created) {
        // Tells EndDialog to leave the loop through done() instead of destroying the window while
        // exec() is still running on it.
        m_inModalLoop = true;
        exec();
        m_inModalLoop = false;
        result = m_modalResult;
    }
    // Does nothing when the dialog has already destroyed itself, so OnDestroy is not run a second
    // time.
    DestroyWindow();
    return result;
}

bool CDialog::Create()
{
    // A second call leaves the existing window as it is and does not run OnInitDialog again.
    if (m_created)
        return true;
    m_template = FindDialogTemplate(m_templateId);
    if (m_template == nullptr)
        return false;
    BuildWindow(*m_template);
    // Set before OnInitDialog, because UpdateData refuses to run and DestroyWindow does nothing
    // while it is false.
    m_created = true;
    // Clears the result of an earlier run of the same object.
    m_modalResult = -1;

    m_placedDuringInit = false;
    const bool setFocus = OnInitDialog();
    if (!m_created) // ended during its initialisation
        return true;
    // MoveWindow sets the flag, so a position chosen in OnInitDialog is not overwritten by the
    // centring.
    if (!m_placedDuringInit)
        CentreOnOwner();
    if (setFocus)
        FocusFirstTabStop();
    if ((m_template->style & dlg::Visible) && !isVisible())
        show();
    return true;
}

void CDialog::BuildWindow(const DialogTemplate& dialogTemplate)
{
    setWindowFlags(WindowFlagsOf(dialogTemplate.style));
    setWindowTitle(TranslateTemplateText(dialogTemplate.id, dialogTemplate.caption));
    const QFont font = TemplateFont(dialogTemplate);
    setFont(font);
    // Must precede BuildControls and the size calculation below, which convert template units to
    // pixels with these base units.
    m_baseUnits = BaseUnitsOf(font);
    setAcceptDrops((dialogTemplate.style & dlg::AcceptFiles) != 0);

    m_client = new QWidget(this);
    BuildControls(dialogTemplate);
    // Shows the client and with it the controls, except those explicitly hidden by their template
    // style.
    m_client->show();

    // Created at the screen origin; OnInitDialog or the centring places it.
    const QSize clientSize(HorizontalUnitsToPixels(dialogTemplate.cx, m_baseUnits),
                           VerticalUnitsToPixels(dialogTemplate.cy, m_baseUnits));
    if (dialogTemplate.style & dlg::Resizable) {
        // The object may have had a window before; this lifts a minimum size that SetMinTrackSize
        // left on it.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(clientSize);
    }
    setGeometry(QRect(QPoint(0, 0), clientSize));
    // Qt holds back the resize event of a hidden window until it is shown, so the layout is done
    // here for OnInitDialog to find the client at its full size.
    LayOutMenuBarAndClient();
}

// Walks the template in order, as radio grouping depends on it. With radio A (Group), radio B, a
// frame (Group) and radio C, A and B share group 0 and C starts group 1.
void CDialog::BuildControls(const DialogTemplate& dialogTemplate)
{
    constexpr size_t kNoGroup = static_cast<size_t>(-1);
    size_t group = kNoGroup; // the radio group that the next radio button joins
    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // A control of any kind with this style closes the current radio group, not just a radio
        // button.
        if (control.style & ctl::Group)
            group = kNoGroup;
        QWidget* widget = CreateControlWidget(control, m_template->id, m_client);
        Rect rect = DialogRectToPixels(control.x, control.y, control.cx, control.cy, m_baseUnits);
        if (control.kind == ControlKind::DropDownList) { // the template gives the height with the list dropped
            // Reads the dropped height from rect before the next line shrinks rect to the closed
            // box.
            SetDroppedHeight(*static_cast<QComboBox*>(widget), rect.Height());
            rect.bottom = rect.top + widget->sizeHint().height();
        }
        widget->setGeometry(rect.ToQRect());
        // Added for every entry, with or without an id, so that the position here equals the
        // template index.
        m_templateControls.emplace_back(widget);
        if (control.kind == ControlKind::RadioButton) {
            if (group == kNoGroup) {
                m_radioGroups.push_back(RadioGroup{new QButtonGroup(m_client), {}});
                // An index and not a pointer, as m_radioGroups may move its elements when another
                // group is added.
                group = m_radioGroups.size() - 1;
            }
            auto* radio = static_cast<QAbstractButton*>(widget);
            m_radioGroups[group].exclusive->addButton(radio);
            m_radioGroups[group].buttons.push_back(radio);
            if (control.id != kNoId)
                m_radioGroupOfId[control.id] = group;
        }
        if (control.kind == ControlKind::GroupBox)
            groupBoxes.push_back(widget);
        if (control.id != kNoId) {
            // If two entries share an id, the later one is found by GetDlgItem, while the
            // notifications of both go to the same handler.
            m_items[control.id] = widget;
            RouteNotifications(control.id, widget);
        }
    }
    // Frames lie beneath the controls they frame.
    for (QWidget* box : groupBoxes)
        box->lower();
}

// Uses signals that Qt sends for user actions, not for values set by code (clicked, activated), so
// filling the controls does not run the handlers. The handler is looked up when the signal arrives
// and may therefore be mapped before or after Create.
void CDialog::RouteNotifications(int id, QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { DispatchClicked(id); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::activated, this, [this, id] {
            if (auto handler = m_selChange.find(id); handler != m_selChange.end())
                handler->second();
        });
    } else if (auto* upDown = qobject_cast<UpDownControl*>(control)) {
        connect(upDown, &UpDownControl::deltaProposed, this, [this, id](int delta) {
            if (auto handler = m_deltaPos.find(id); handler != m_deltaPos.end())
                handler->second(delta);
        });
    }
}

// A mapped handler replaces the default: with one for IDOK, OnOK runs only if that handler calls
// it. Other ids without a handler are ignored.
void CDialog::DispatchClicked(int id)
{
    if (auto handler = m_clicked.find(id); handler != m_clicked.end())
        handler->second();
    else if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::EndDialog(int result)
{
    // Stored first, since DoModal takes the result from here and not from exec().
    m_modalResult = result;
    if (m_inModalLoop)
        done(result); // DoModal destroys the window once the loop has returned
    else
        DestroyWindow();
}

// Undoes BuildWindow and gives adopted windows back. OnDestroy comes first, while the controls can
// still be read; the mapped handlers stay for the next Create.
void CDialog::DestroyWindow()
{
    if (!m_created)
        return;
    OnDestroy();
    // Cleared before hide(), so that events from here on, and a drop still in the queue, no longer
    // reach the handlers.
    m_created = false;
    hide();
    // Windows placed here by the data exchange belong to their owners.
    for (const QPointer<QWidget>& window : m_adopted) {
        // Null when the owner has already deleted its window. The others must leave m_client,
        // which would delete them along with its own children.
        if (window) {
            window->hide();
            window->setParent(nullptr);
        }
    }
    m_adopted.clear();
    m_items.clear();
    m_templateControls.clear();
    m_radioGroups.clear();
    m_radioGroupOfId.clear();
    m_menu.reset();
    // Later, as a control's own notification may be what ended the dialog.
    m_client->deleteLater();
    m_client = nullptr;
    if (m_menuBar != nullptr) {
        m_menuBar->deleteLater();
        m_menuBar = nullptr;
    }
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(DataExchange&)
{
}

void CDialog::OnOK()
{
    // UpdateData fails only when there is no window; DoDataExchange has no way to report a
    // rejected value, so an override that wants to keep the dialog open must decide that itself.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnDestroy()
{
}

void CDialog::OnSysCommand(unsigned)
{
}

void CDialog::OnSize(SizeType, int, int)
{
}

void CDialog::OnDropFiles(const DroppedFiles&)
{
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    if (!m_created)
        return false;
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return true;
}

// After AdoptWindow this returns the caller's window, no longer the placeholder made from the
// template.
QWidget* CDialog::GetDlgItem(int id) const
{
    const auto item = m_items.find(id);
    return item != m_items.end() ? item->second : nullptr;
}

QWidget* CDialog::GetTemplateControl(size_t index) const
{
    // The entry is also null once its widget has been deleted, as happens to a placeholder after
    // AdoptWindow.
    return index < m_templateControls.size() ? m_templateControls[index].data() : nullptr;
}

Rect CDialog::GetItemClientRect(int id) const
{
    const QWidget* item = GetDlgItem(id);
    // The controls are children of m_client, so their geometry is already in client coordinates.
    return item != nullptr ? Rect::FromQRect(item->geometry()) : Rect{};
}

void CDialog::MoveDlgItem(int id, const Rect& rect, bool repaint)
{
    QWidget* item = GetDlgItem(id);
    if (item == nullptr)
        return;
    item->setGeometry(rect.ToQRect());
    if (repaint)
        item->repaint();
}

// Mapping an id again replaces its earlier handler.
void CDialog::MapClicked(int id, std::function<void()> handler)
{
    m_clicked[id] = std::move(handler);
}

void CDialog::MapSelChange(int id, std::function<void()> handler)
{
    m_selChange[id] = std::move(handler);
}

void CDialog::MapDeltaPos(int id, std::function<void(int)> handler)
{
    m_deltaPos[id] = std::move(handler);
}

Rect CDialog::GetWindowRect() const
{
    // Qt's geometry() leaves the frame out. With 800x600 at (100, 100) and a frame of 4 left,
    // right and below and 24 above, the result is 808x628 at (96, 76).
    return Rect::FromQRect(geometry().marginsAdded(Frame()));
}

Rect CDialog::GetClientRect() const
{
    return m_client != nullptr ? Rect{0, 0, m_client->width(), m_client->height()} : Rect{};
}

Rect CDialog::GetRestoredRect() const
{
    return Rect::FromQRect(normalGeometry().marginsAdded(Frame()));
}

bool CDialog::IsZoomed() const
{
    return (windowState() & Qt::WindowMaximized) != 0;
}

bool CDialog::IsIconic() const
{
    return (windowState() & Qt::WindowMinimized) != 0;
}

void CDialog::MoveWindow(const Rect& rect)
{
    // Matters only during OnInitDialog, as Create clears it just before and tests it just after.
    m_placedDuringInit = true;
    // The inverse of GetWindowRect, so passing that rectangle back leaves the window where it was.
    setGeometry(rect.ToQRect().marginsRemoved(Frame()));
}

void CDialog::ShowMaximized()
{
    showMaximized();
}

void CDialog::ShowOnTop()
{
    show();
    raise();
}

void CDialog::SetMinTrackSize(int width, int height)
{
    const QMargins frame = Frame();
    // Qt's minimum excludes the frame: 400x300 with a frame of 4, 4, 4 and 24 above gives 392x272.
    // The lower bound of 0 keeps a frame larger than the request from making it negative.
    setMinimumSize(std::max(0, width - frame.left() - frame.right()),
                   std::max(0, height - frame.top() - frame.bottom()));
}

// The frame stays as the window manager first reported it: a maximised
// window may lose its borders, but its restored rectangle gets them back.
QMargins CDialog::Frame() const
{
    if (!m_frameKnown) {
        m_frame = QueryFrameExtents(*this);
        // Never reset, so the first answer also serves a window created later by the same object.
        m_frameKnown = true;
    }
    return m_frame;
}

void CDialog::Invalidate()
{
    update();
}

QSize CDialog::PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is Qt's invalid one, -1 by -1, not 0 by 0.
    return screen != nullptr ? screen->geometry().size() : QSize();
}

QSize CDialog::PrimaryScreenAvailableSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize();
}

std::vector<Rect> CDialog::ScreenRects()
{
    std::vector<Rect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.push_back(Rect::FromQRect(screen->geometry()));
    return rects;
}

CMenu* CDialog::GetSystemMenu()
{
    if (!m_created || !(m_template->style & dlg::WindowMenu))
        return nullptr;
    if (!m_menu) {
        m_menuBar = new QMenuBar(this);
        QMenu* menu = m_menuBar->addMenu(QCoreApplication::applicationName());
        m_menu = std::make_unique<CMenu>(menu, [this](unsigned id) { OnSysCommand(id); });
        m_menuBar->show();
        // m_menuBar must be set by now, as the layout reads it. A window 480 high with a bar of 22
        // grows to 502, which leaves the client its 480.
        ResizeKeepingClient(m_menuBar->sizeHint().height());
    }
    return m_menu.get();
}

void CDialog::ResizeKeepingClient(int extraHeight)
{
    const QSize size(width(), height() + extraHeight);
    // A fixed-size window would refuse the resize below, so its limits have to move first.
    if (!(m_template->style & dlg::Resizable))
        setFixedSize(size);
    resize(size);
    LayOutMenuBarAndClient();
}

void CDialog::LayOutMenuBarAndClient()
{
    const int barHeight = m_menuBar != nullptr ? m_menuBar->sizeHint().height() : 0;
    if (m_menuBar != nullptr)
        m_menuBar->setGeometry(0, 0, width(), barHeight);
    // The client may be missing, since Qt can resize the dialog before Create or after
    // DestroyWindow.
    if (m_client != nullptr)
        m_client->setGeometry(0, barHeight, width(), height() - barHeight);
}

void CDialog::CentreOnOwner()
{
    // The parent may be a control deep inside a window; the centring goes by the top-level window
    // that holds it.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner != nullptr)
        area = owner->geometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    QRect placed(QPoint(0, 0), size());
    // For an owner of 800x600 at (100, 100) and a dialog of 400x200, the top left corner becomes
    // (300, 300).
    placed.moveCenter(area.center());
    move(placed.topLeft());
}

void CDialog::FocusFirstTabStop()
{
    for (const ControlTemplate& control : m_template->controls) {
        QWidget* widget = GetDlgItem(control.id);
        // Tests the template's Hidden style and not isVisible(), because Create calls this before
        // it shows the window. Entries without an id are passed over, having no item to find.
        if ((control.style & ctl::TabStop) && widget != nullptr && !(control.style & ctl::Hidden)
            && widget->isEnabled()) {
            widget->setFocus();
            return;
        }
    }
}

int CDialog::DefaultCommandId() const
{
    for (const ControlTemplate& control : m_template->controls) {
        if (control.style & ctl::DefaultButton)
            return control.id;
    }
    return IDOK;
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    if (!m_created) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // QDialog's own handling would close the window without EndDialog; this way a handler for
        // IDCANCEL or an OnCancel override decides.
        DispatchClicked(IDCANCEL);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            DispatchClicked(DefaultCommandId());
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CDialog::closeEvent(QCloseEvent* event)
{
    if (!m_created) {
        QDialog::closeEvent(event);
        return;
    }
    // Keeps Qt from hiding the window by itself; it goes away only if the cancel command ends the
    // dialog.
    event->ignore();
    DispatchClicked(IDCANCEL);
}

void CDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Before NotifySize, which reports the client size that this sets.
    LayOutMenuBarAndClient();
    NotifySize();
}

// Showing the window counts as a size change: sizes set while it was hidden
// reach OnSize only now.
void CDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    NotifySize();
}

void CDialog::NotifySize()
{
    if (!m_created)
        return;
    SizeType type = SizeType::Restored;
    // Tested first, as a maximised window that is then minimised can carry both states and counts
    // as minimised.
    if (IsIconic())
        type = SizeType::Minimized;
    else if (IsZoomed())
        type = SizeType::Maximized;
    OnSize(type, m_client->width(), m_client->height());
}

void CDialog::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CDialog::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_created && HasLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CDialog::dropEvent(QDropEvent* event)
{
    if (!m_created || !HasLocalFile(event->mimeData())) {
        event->ignore();
        return;
    }
    DroppedFiles drop;
    for (const QUrl& url : event->mimeData()->urls()) {
        // A mixed drop is accepted for its local files; other links in it are left out.
        if (url.isLocalFile())
            drop.paths.push_back(LocalPathBytes(url));
    }
    // The event's position counts from the dialog's top edge, the client's from below the menu
    // bar.
    drop.point = m_client->mapFrom(this, event->position().toPoint());
    // The drop ends here and the file manager is free again; loading, its
    // messages and questions follow from the event loop.
    event->acceptProposedAction();
    // The lambda holds its own copy of drop, as the event is gone by then. With this as context,
    // Qt discards the call if the dialog object is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this, drop] {
            // The dialog may have ended between the drop and this call.
            if (m_created)
                OnDropFiles(drop);
        },
        Qt::QueuedConnection);
}

// The pointer leads into m_radioGroups and is good only until the window is destroyed or built
// again.
CDialog::RadioGroup* CDialog::RadioGroupOf(int id)
{
    const auto group = m_radioGroupOfId.find(id);
    return group != m_radioGroupOfId.end() ? &m_radioGroups[group->second] : nullptr;
}

void CDialog::AdoptWindow(int id, QWidget& window)
{
    QWidget* placeholder = GetDlgItem(id);
    if (placeholder == nullptr || placeholder == &window)
        return;
    // Must come before stackUnder, which works only between siblings; it also hides the window,
    // hence the setVisible below.
    window.setParent(m_client);
    window.setGeometry(placeholder->geometry());
    window.stackUnder(placeholder);
    // Before the dialog is first shown, isHidden() is true even for controls nobody hid. The
    // attribute tells those apart from one hidden on purpose, whose replacement stays hidden too.
    window.setVisible(!placeholder->testAttribute(Qt::WA_WState_ExplicitShowHide) || !placeholder->isHidden());
    m_items[id] = &window;
    // Recorded so that DestroyWindow can detach the window before the client is deleted.
    m_adopted.emplace_back(&window);
    placeholder->hide();
    placeholder->deleteLater();
}

} // namespace platform
