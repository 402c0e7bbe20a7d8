// Edits of a nuclide window's edges: which are refused, which are asked
// about, and what the user is told.
#include "spectrum/WindowEdit.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int k662 = 2; // index of 137Cs 662 keV in kNuclideLines

// Each row is one typed edit: text replaces the low edge when editsLow is true, otherwise the high
// edge, and the other edge keeps its 640 or 680.
struct EditCase {
    const char* name;
    bool editsLow;
    const char* text;
    WindowEditRefusal refusal;
    double low, high; // the edited window, when not refused
    bool missesLine;
    bool tooWide;
};

// From the window 640 .. 680 keV around 662 keV, whose FWHM is 56.27 keV
// (so at most 225.08 keV wide).
class WindowEditTest : public ::testing::TestWithParam<EditCase> { };

TEST_P(WindowEditTest, ChecksTheEditedWindow)
{
    const EditCase& c = GetParam();
    const WindowEditCheck check = CheckWindowEdit(k662, { 640, 680 }, c.editsLow, c.text);
    EXPECT_EQ(c.refusal, check.refusal);
    // A refused row holds only 0, 0 and false as fillers in its remaining fields, so nothing after
    // the refusal may be compared.
    if (c.refusal != WindowEditRefusal::None)
        return;
    EXPECT_EQ(c.low, check.edited.low);
    EXPECT_EQ(c.high, check.edited.high);
    EXPECT_EQ(c.missesLine, check.missesLine);
    EXPECT_EQ(c.tooWide, check.tooWide);
}

// The limits are tried from both sides. With the high edge at 680, a low edge of 455 gives a width
// of 225 keV, within 4 x 56.27 = 225.08, while 454 gives 226 and is too wide. A high edge of 662
// still contains the line, 661 does not. Equal edges (680, 680) are accepted as a window but miss
// the line; 681 over 680 is refused.
INSTANTIATE_TEST_SUITE_P(Edits, WindowEditTest,
    ::testing::Values(EditCase { "Narrower", true, "650", WindowEditRefusal::None, 650, 680, false, false },
        EditCase { "BlanksAround", false, " 670.5 ", WindowEditRefusal::None, 640, 670.5, false, false },
        EditCase { "LineOnTheEdge", false, "662", WindowEditRefusal::None, 640, 662, false, false },
        EditCase { "ZeroWidth", true, "680", WindowEditRefusal::None, 680, 680, true, false },
        EditCase { "BelowTheLine", false, "661", WindowEditRefusal::None, 640, 661, true, false },
        EditCase { "JustUnderFourFwhm", true, "455", WindowEditRefusal::None, 455, 680, false, false },
        EditCase { "OverFourFwhm", true, "454", WindowEditRefusal::None, 454, 680, false, true },
        EditCase { "LowAboveHigh", true, "681", WindowEditRefusal::LowAboveHigh, 0, 0, false, false },
        EditCase { "HighBelowLow", false, "639.9", WindowEditRefusal::LowAboveHigh, 0, 0, false, false },
        EditCase { "Letters", true, "abc", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "TrailingText", true, "650keV", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "Empty", false, "  ", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "Comma", true, "650,5", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "Infinite", false, "inf", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "NotANumberText", false, "nan", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "FullWidthDigits", true, "６５０", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "PlusSign", true, " +650", WindowEditRefusal::None, 650, 680, false, false },
        EditCase { "PlusAlone", true, "+", WindowEditRefusal::NotANumber, 0, 0, false, false },
        EditCase { "PlusBeforeASign", true, "+-650", WindowEditRefusal::NotANumber, 0, 0, false, false }),
    CaseName());

TEST(WindowEditMessage, RefusalNamesTheLineAndTheReason)
{
    const WindowEditCheck notNumber = CheckWindowEdit(k662, { 640, 680 }, true, "abc");
    const std::string text = WindowEditRefusalMessage(k662, "abc", notNumber);
    EXPECT_EQ(
        "137Cs 662 keV のウィンドウ:\n「abc」は数値ではありません。\n\nウィンドウは変更されません。", text);

    // 700 lies above the kept high edge of 680, so the reason is the order of the edges, and the
    // typed text is not quoted as it is for a non-number.
    const WindowEditCheck reversed = CheckWindowEdit(k662, { 640, 680 }, true, "700");
    EXPECT_EQ("137Cs 662 keV のウィンドウ:\n下限が上限より大きくなります。\n\nウィンドウは変更されません。",
        WindowEditRefusalMessage(k662, "700", reversed));
    EXPECT_EQ("", WindowEditQuestion(k662, reversed));
}

TEST(WindowEditMessage, QuestionListsEveryDoubt)
{
    // 650 .. 680 is neither refused nor doubtful; an empty string from both functions means there
    // is nothing to show.
    const WindowEditCheck fine = CheckWindowEdit(k662, { 640, 680 }, true, "650");
    EXPECT_EQ("", WindowEditQuestion(k662, fine));
    EXPECT_EQ("", WindowEditRefusalMessage(k662, "650", fine));

    // The window 700 .. 720 already lies above 662, and a high edge of 1000 makes it 300 keV wide,
    // so this one edit raises both doubts.
    const WindowEditCheck both = CheckWindowEdit(k662, { 700, 720 }, false, "1000");
    EXPECT_TRUE(both.missesLine);
    EXPECT_TRUE(both.tooWide);
    // The missed line is listed before the width, and energies are rounded to one decimal: the
    // limit of 225.08 appears as 225.1.
    EXPECT_EQ("137Cs 662 keV のウィンドウ (700.0 - 1000.0 keV):"
              "\n・ウィンドウが線のエネルギーを含んでいません。"
              "\n・ウィンドウの幅 300.0 keV が分解能 (FWHM) の 4 倍 225.1 keV を超えています。"
              "\n\nこのまま保存しますか？",
        WindowEditQuestion(k662, both));
}

TEST(WindowEdit, DefaultWindowsNeedNoQuestion)
{
    for (int line = 0; line < kNuclideLineCount; ++line) {
        const EnergyWindow window = DefaultWindow(kNuclideLines[line].energy);
        // The low edge is typed back in as text. std::to_string writes six decimals, so the parsed
        // edge may differ slightly from window.low; only the refusal and the question are checked,
        // not the edges.
        const WindowEditCheck check = CheckWindowEdit(line, window, true, std::to_string(window.low));
        EXPECT_EQ(WindowEditRefusal::None, check.refusal) << line;
        EXPECT_EQ("", WindowEditQuestion(line, check)) << line;
    }
}

} // namespace
