// Dialog templates as plain data: the window's caption, size, font and style,
// and every control in template order (which is also the tab order).
// Positions and sizes are in dialog units; texts are CP932 byte strings.
#pragma once

#include <vector>

namespace platform {

constexpr int kNoId = -1; // a control that is never looked up

enum class ControlKind {
    PushButton,
    CheckBox,     // automatic: a click toggles it
    RadioButton,  // automatic: a click selects it within its group
    DropDownList, // combo box whose edit part cannot be typed into
    GroupBox,
    Text,         // static text, left-aligned unless styled otherwise; words wrap
    BlackRect,    // filled black static, a place for a self-painting control
    Icon,         // static showing the picture whose Qt resource path is the text
    UpDown,       // spin control with left and right arrows proposing steps
};

// Control style bits.
namespace ctl {
enum : unsigned {
    TabStop = 1u << 0,
    Group = 1u << 1,         // starts a group; a radio group runs to the next start
    Hidden = 1u << 2,        // created invisible
    Centre = 1u << 3,        // centred text
    Right = 1u << 4,         // right-aligned text
    DefaultButton = 1u << 5, // Enter clicks it when no other push button has the focus
    ArrowKeys = 1u << 6,     // the arrow keys step the up-down control
};
} // namespace ctl

// Dialog style bits.
namespace dlg {
enum : unsigned {
    Visible = 1u << 0,       // shown as soon as it is initialised
    Caption = 1u << 1,
    WindowMenu = 1u << 2,
    Resizable = 1u << 3,
    MinimizeBox = 1u << 4,
    MaximizeBox = 1u << 5,
    ModalFrame = 1u << 6,
    AppWindow = 1u << 7,     // shown in the task bar
    AcceptFiles = 1u << 8,   // files may be dropped onto it
};
} // namespace dlg

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
    std::vector<const char*> items = {}; // initial list of a drop-down list
};

struct DialogTemplate {
    int id;
    const char* caption;
    int cx, cy;           // client size
    const char* fontFace;
    int pointSize;
    unsigned style;
    std::vector<ControlTemplate> controls;
};

// The template of a dialog resource; nullptr for an unknown id.
const DialogTemplate* FindDialogTemplate(int id);

} // namespace platform
