/*
 * Sends each modal question either to the installed answerer or to a real Qt dialog, as one
 * process-wide pointer decides at the moment of the call. The default answers cancel, except for a
 * box with only an OK button, where closing it means OK. ScopedModalAnswerer saves that pointer
 * and puts it back, so nested scopes must end in the reverse order of their creation.
 */
#include "platform/ModalSeam.h"

#include "platform/Text.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

namespace {
// Not owned: an installed answerer must outlive its installation.
ModalAnswerer* g_answerer = nullptr;
}

int ModalAnswerer::AnswerMessageBox(const MessageBoxRequest& request)
{
    return request.buttons == MessageButtons::Ok ? IDOK : IDCANCEL;
}

bool ModalAnswerer::AnswerOpenFile(const OpenFileRequest&, std::string&)
{
    return false;
}

bool ModalAnswerer::AnswerSaveFile(const SaveFileRequest&, std::string&)
{
    return false;
}

int ModalAnswerer::AnswerDialog(CDialog&)
{
    return IDCANCEL;
}

bool ModalAnswerer::AnswerColor(std::uint32_t&)
{
    return false;
}

void SetModalAnswerer(ModalAnswerer* answerer)
{
    g_answerer = answerer;
}

ModalAnswerer* CurrentModalAnswerer()
{
    return g_answerer;
}

ScopedModalAnswerer::ScopedModalAnswerer(ModalAnswerer& answerer)
    : m_previous(g_answerer)
{
    g_answerer = &answerer;
}

ScopedModalAnswerer::~ScopedModalAnswerer()
{
    g_answerer = m_previous;
}

int ShowMessageBox(QWidget* owner, const char* text, MessageButtons buttons, MessageIcon icon)
{
    const ScopedNormalCursor normalCursor;
    // A std::string cannot be built from a null pointer, so null text becomes "".
    if (g_answerer != nullptr)
        return g_answerer->AnswerMessageBox({ text != nullptr ? text : "", buttons, icon, owner });

    const QMessageBox::Icon shown = icon == MessageIcon::Stop ? QMessageBox::Critical
        : icon == MessageIcon::Exclamation                    ? QMessageBox::Warning
                                                              : QMessageBox::Information;
    QMessageBox box(shown, QCoreApplication::applicationName(), FromCP932(text),
        buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel, owner);
    return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
}

} // namespace platform
