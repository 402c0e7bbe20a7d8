/*
 * Judges a typed number as the new low or high edge of a line's window and words the outcome for
 * the user. CheckWindowEdit fills a WindowEditCheck, which the two message functions then read:
 * one speaks only for a refusal, the other only for an accepted edit that raises a doubt. The
 * check carries neither the line nor the typed text, so the caller must hand the same ones to the
 * messages.
 */
#include "spectrum/WindowEdit.h"

#include "spectrum/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// Translated under "WindowEdit".
constexpr char kNamed[] = QT_TRANSLATE_NOOP("WindowEdit", ":\n「");
constexpr char kNotANumber[] = QT_TRANSLATE_NOOP("WindowEdit", "」は数値ではありません。");
constexpr char kLowAboveHigh[] = QT_TRANSLATE_NOOP("WindowEdit", "下限が上限より大きくなります。");
constexpr char kUnchanged[] = QT_TRANSLATE_NOOP("WindowEdit", "\n\nウィンドウは変更されません。");
constexpr char kMissesLine[] = QT_TRANSLATE_NOOP("WindowEdit", "\n・ウィンドウが線のエネルギーを含んでいません。");
constexpr char kTooWideBefore[] = QT_TRANSLATE_NOOP("WindowEdit", "\n・ウィンドウの幅 ");
constexpr char kTooWideAfter[] = QT_TRANSLATE_NOOP("WindowEdit", " keV が分解能 (FWHM) の 4 倍 ");
constexpr char kTooWideEnd[] = QT_TRANSLATE_NOOP("WindowEdit", " keV を超えています。");
constexpr char kKeepAnyway[] = QT_TRANSLATE_NOOP("WindowEdit", "\n\nこのまま保存しますか？");
constexpr char kWindowOf[] = QT_TRANSLATE_NOOP("WindowEdit", " keV のウィンドウ");

std::string Text(const char* cp932) { return Translated("WindowEdit", cp932); }

// The whole text as one finite number, blanks around it allowed, and a
// plus sign as the user may type one ("+640", "＋６４０").
bool ParseNumber(const std::string& text, double& value)
{
    size_t position = text.find_first_not_of(" \t");
    // A plus is skipped only when a digit follows: "+640" is read from the 6, while "+-5" is read
    // from position 0 with its plus still there. The cast is needed because CP932 bytes above 0x7F
    // can be negative as char, which isdigit does not allow.
    const bool plus = position != std::string::npos && text[position] == '+' && position + 1 < text.size()
        && std::isdigit(static_cast<unsigned char>(text[position + 1])) != 0;
    position = plus ? position + 1 : 0;
    return NextNumber(text, position, value) && OnlyBlanksFrom(text, position);
}

std::string Kev(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "137Cs 662 keV のウィンドウ"
std::string WindowName(int line)
{
    return std::string(kNuclideLines[line].label) + ' ' + std::to_string(kNuclideLines[line].energy)
        + Text(kWindowOf);
}

} // namespace

WindowEditCheck CheckWindowEdit(int line, const EnergyWindow& current, bool editsLow, const std::string& text)
{
    WindowEditCheck check;
    double value = 0;
    if (!ParseNumber(text, value)) {
        check.refusal = WindowEditRefusal::NotANumber;
        return check;
    }
    // From here edited holds the new value even if the next test refuses it, so refusal must be
    // looked at before edited is used.
    check.edited = current;
    (editsLow ? check.edited.low : check.edited.high) = value;
    // Equal edges pass; only a low edge strictly above the high one is refused.
    if (check.edited.low > check.edited.high) {
        check.refusal = WindowEditRefusal::LowAboveHigh;
        return check;
    }
    const double energy = kNuclideLines[line].energy;
    check.missesLine = energy < check.edited.low || energy > check.edited.high;
    // Both doubts leave a value exactly on the limit alone. With a resolution of 50 keV at the
    // line, a width of 200 keV passes and 201 keV is too wide.
    check.tooWide = check.edited.high - check.edited.low > kMaxWindowFwhms * ResolutionFwhm(energy);
    return check;
}

std::string WindowEditRefusalMessage(int line, const std::string& text, const WindowEditCheck& check)
{
    switch (check.refusal) {
    case WindowEditRefusal::NotANumber:
        return WindowName(line) + Text(kNamed) + text + Text(kNotANumber) + Text(kUnchanged);
    case WindowEditRefusal::LowAboveHigh:
        return WindowName(line) + ":\n" + Text(kLowAboveHigh) + Text(kUnchanged);
    case WindowEditRefusal::None:
        break;
    }
    return {};
}

std::string WindowEditQuestion(int line, const WindowEditCheck& check)
{
    // A refused edit has its own message, so it never leads to a question as well.
    if (check.refusal != WindowEditRefusal::None || (!check.missesLine && !check.tooWide))
        return {};
    std::string text
        = WindowName(line) + " (" + Kev(check.edited.low) + " - " + Kev(check.edited.high) + " keV):";
    if (check.missesLine)
        text += Text(kMissesLine);
    if (check.tooWide)
        text += Text(kTooWideBefore) + Kev(check.edited.high - check.edited.low) + Text(kTooWideAfter)
            + Kev(kMaxWindowFwhms * ResolutionFwhm(kNuclideLines[line].energy)) + Text(kTooWideEnd);
    return text + Text(kKeepAnyway);
}
