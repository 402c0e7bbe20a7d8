// Every modal interaction goes through here: message boxes, the open-file
// dialog, modal dialogs and the colour chooser. Without an answerer installed
// the real Qt dialogs run; a test installs a scripted answerer, sees what
// would have been shown and gives the user's answer. Either way the normal
// cursor shows meanwhile (ScopedNormalCursor), whatever busy cursor was up.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace platform {

class CDialog;

enum DialogResult { IDOK = 1, IDCANCEL = 2 };

enum class MessageIcon { Stop, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel };

struct MessageBoxRequest {
    std::string text; // CP932
    MessageButtons buttons;
    MessageIcon icon;
    QWidget* owner; // the window the box belongs to and is centred on
};

struct OpenFileRequest {
    std::string filter; // CP932, "description|pattern||"
    std::string startFolder; // file-system bytes; empty: the dialog's own choice
};

struct SaveFileRequest {
    std::string filter;       // CP932, "description|pattern||"
    std::string proposedPath; // file-system bytes
};

// Each answer defaults to what closing the box or dialog would give, so an
// answerer overrides only what its test drives.
class ModalAnswerer {
public:
    virtual ~ModalAnswerer() = default;
    // Returns IDOK or IDCANCEL.
    virtual int AnswerMessageBox(const MessageBoxRequest& request);
    // true with the chosen path (file-system bytes), false for cancel.
    virtual bool AnswerOpenFile(const OpenFileRequest& request, std::string& path);
    // true with the path to write (file-system bytes), false for cancel.
    virtual bool AnswerSaveFile(const SaveFileRequest& request, std::string& path);
    // Receives the dialog created and initialised; clicks its buttons or sets
    // its controls as a user would, and returns the dialog's result.
    virtual int AnswerDialog(CDialog& dialog);
    // true with the chosen colour (0x00BBGGRR), false for cancel; colour
    // comes in as the chooser's starting colour.
    virtual bool AnswerColor(std::uint32_t& colour);
};

// Installs an answerer (nullptr restores the real dialogs).
void SetModalAnswerer(ModalAnswerer* answerer);
ModalAnswerer* CurrentModalAnswerer();

// Installs an answerer for as long as it lives, then restores the previous one.
class ScopedModalAnswerer {
public:
    explicit ScopedModalAnswerer(ModalAnswerer& answerer);
    ~ScopedModalAnswerer();
    ScopedModalAnswerer(const ScopedModalAnswerer&) = delete;
    ScopedModalAnswerer& operator=(const ScopedModalAnswerer&) = delete;

private:
    ModalAnswerer* m_previous;
};

// A modal message box over owner, captioned with the program's name.
// Returns IDOK or IDCANCEL.
int ShowMessageBox(QWidget* owner, const char* text, MessageButtons buttons, MessageIcon icon);

} // namespace platform
