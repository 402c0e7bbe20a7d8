// Checking an edit of a nuclide window's low or high edge before it is
// kept: some edits are refused, others are kept only once the user agrees.
#pragma once

#include "translation/TextLookup.h"

#include "spectrum/NuclideWindow.h"

#include <string>

enum class WindowEditRefusal {
    None,
    NotANumber, // the text is not a finite number
    LowAboveHigh, // the low edge would lie above the high edge
};

struct WindowEditCheck {
    WindowEditRefusal refusal = WindowEditRefusal::None;
    EnergyWindow edited {}; // the window with the edit applied (when not refused)
    bool missesLine = false; // the line's energy lies outside the window
    bool tooWide = false; // wider than kMaxWindowFwhms times the resolution at the line
};

// Windows wider than this many FWHM at their line take in neighbouring
// lines and much continuum; the user is asked before one is kept.
constexpr double kMaxWindowFwhms = 4.0;

// The edit of line's window from current: text (CP932 as typed, blanks
// around the number and a plus sign before it allowed) as the new low edge
// when editsLow, else as the new high edge.
WindowEditCheck CheckWindowEdit(
    int line, const EnergyWindow& current, bool editsLow, const std::string& text);

// Why the edit is refused, naming the line (CP932); empty when it is not.
std::string WindowEditRefusalMessage(int line, const std::string& text, const WindowEditCheck& check);

// The question asked before keeping an edit that misses its line or is too
// wide (CP932); empty when nothing needs asking.
std::string WindowEditQuestion(int line, const WindowEditCheck& check);

// Asked before every window goes back to its default.
inline constexpr char kResetWindowsQuestion[]
    = QT_TRANSLATE_NOOP("WindowEdit", "すべての核種ウィンドウを初期値に戻しますか？");
