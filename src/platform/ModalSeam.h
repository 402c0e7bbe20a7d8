// Every modal interaction goes through here. Without an answerer installed
// the real Qt dialogs run; a test installs a scripted answerer and sees what
// would have been shown.
#pragma once

#include <string>

class QWidget;

namespace platform {

enum DialogResult { IDOK = 1, IDCANCEL = 2 };

enum class MessageIcon { Stop, Exclamation };
enum class MessageButtons { Ok, OkCancel };

struct MessageBoxRequest {
    std::string text; // CP932
    MessageButtons buttons;
    MessageIcon icon;
};

class ModalAnswerer {
public:
    virtual ~ModalAnswerer() = default;
    // Returns IDOK or IDCANCEL.
    virtual int AnswerMessageBox(const MessageBoxRequest& request) = 0;
};

// Installs an answerer (nullptr restores the real dialogs).
void SetModalAnswerer(ModalAnswerer* answerer);
ModalAnswerer* CurrentModalAnswerer();

// A modal message box over owner, captioned with the program's name.
// Returns IDOK or IDCANCEL.
int ShowMessageBox(QWidget* owner, const char* text, MessageButtons buttons, MessageIcon icon);

} // namespace platform
