// Every text of the dialog templates and the string table, byte for byte in
// CP932. The expected bytes are written as escapes, so that they do not
// depend on how the compiler reads this file.
#include "platform/DialogTemplate.h"
#include "platform/StringResource.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::ControlTemplate;
using platform::DialogTemplate;

// A null pointer, so that it differs from "", which demands an empty text. The test compares the
// pointer itself, not the characters.
constexpr const char* kOwnText = nullptr; // a text the implementer chooses

const char kPenStyleSolid[] = "\x8E\xC0\x90\xFC"; // 実線
// Four controls of dialog 130 must offer exactly these five items in this order.
const std::vector<const char*> kPenStyles = { kPenStyleSolid, "-------", ".......", "_._._._", "_.._.._" };

// One control's expected text and list items. The default is an empty list, so a row written with
// a text alone still demands that the control has no items.
struct ControlText {
    const char* text;
    std::vector<const char*> items = {};
};

// One dialog's expected texts. The number of controls is compared too, so a control whose text is
// free still needs its kOwnText row, or all rows after it would be matched with the wrong control.
struct TemplateTexts {
    int id;
    const char* caption;
    const char* fontFace;
    std::vector<ControlText> controls; // in template order
};

// gtest prints the parameter of a failed test with this operator; without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const TemplateTexts& texts) { return out << texts.id; }

// The literal is split because \x takes in every hex digit that follows: \x83 and b together would
// be read as \x83b, which does not fit a char. Escapes are read before neighbouring literals are
// joined, so the bytes still come out as 0x83 0x62. Keep these splits when editing any text here.
const char kPGothic[] = "\x82l\x82r \x82o\x83S\x83V\x83"
                        "b\x83N"; // ＭＳ Ｐゴシック
// Without the split, \xCC and the digit 1 would run together as \xCC1.
const char kInfo1[] = "\x91\xAA\x92\xE8\x8F\xEE\x95\xF1\x82\xBB\x82\xCC"
                      "1"; // 測定情報その1
const char kInfo2[] = "\x91\xAA\x92\xE8\x8F\xEE\x95\xF1\x82\xBB\x82\xCC"
                      "2"; // 測定情報その2
// No split is needed here, since s is not a hex digit and ends the escape \xE8 by itself.
const char kShift[] = "\x91\xAA\x92\xE8sp\x83V\x83t\x83g"; // 測定spシフト
const char kCancel[] = "\x83L\x83\x83\x83\x93\x83Z\x83\x8B"; // キャンセル
// The fullwidth colon is 0x81 0x46 in CP932, and 0x46 is the letter F, a hex digit, hence the
// split.
const char kSpectrumSp[] = "\x91\xAA\x92\xE8sp\x81"
                           "F"; // 測定sp：
const char kBackgroundSp[] = "BGsp\x81"
                             "F"; // BGsp：

// Order matters: controls are matched by position, and a text may occur more than once, as kShift
// does in dialog 102. In the caption of dialog 100 the halfwidth katakana take one byte each, the
// other Japanese characters two. The second byte of 表 is 0x5C, the backslash; written as \x5C it
// cannot start an escape of its own.
const TemplateTexts kTemplates[] = {
    { 100, "Tesselo\x82\xCC\xCA\xDE\xB0\xBC\xDE\xAE\xDD\x8F\xEE\x95\xF1", kPGothic, // Tesseloのﾊﾞｰｼﾞｮﾝ情報
        {
            { kOwnText }, // the icon
            { "Vellumir" },
            { kOwnText }, // the second line
            { "OK" },
            // ATOMTEX社製AT1320Aベクレルモニタの生成する ats
            // ファイルを読んで、スペクトルを表示するツールです。
            { "ATOMTEX\x8E\xD0\x90\xBB"
              "AT1320A\x83x\x83N\x83\x8C\x83\x8B\x83\x82\x83j\x83^\x82\xCC\x90\xB6\x90\xAC"
              "\x82\xB7\x82\xE9 ats \x83t\x83@\x83"
              "C\x83\x8B\x82\xF0\x93\xC7\x82\xF1\x82\xC5\x81"
              "A\x83X\x83y\x83N"
              "\x83g\x83\x8B\x82\xF0\x95\x5C\x8E\xA6\x82\xB7\x82\xE9\x83"
              "c\x81[\x83\x8B\x82\xC5\x82\xB7\x81"
              "B" },
            { "Button1" },
        } },
    { 102, "Vellumir (2012.05.01/02)", kPGothic,
        {
            { kShift },
            { "" },
            { kShift },
            { "" },
            { "\x82\xBB\x82\xCC"
              "1\x95\x5C\x8E\xA6" }, // その1表示
            { "\x82\xBB\x82\xCC"
              "2\x95\x5C\x8E\xA6" }, // その2表示
            { "\x8F\xED\x82\xC9"
              "BG\x82\xF0\x95\x5C\x8E\xA6\x82\xB7\x82\xE9" }, // 常にBGを表示する
            { "", { "count", "cps" } },
            { "\x91\xAA\x92\xE8\x83X\x83y\x83N\x83g\x83\x8B" }, // 測定スペクトル
            { "\x83o\x83"
              "b\x83N\x83O\x83\x89\x83"
              "E\x83\x93\x83h" }, // バックグラウンド
            { "[\x91\xAA\x92\xE8] - [BG]" }, // [測定] - [BG]
            { "\x83t\x83"
              "B\x83\x8B\x83^OFF" }, // フィルタOFF
            { "5ch\x88\xDA\x93\xAE\x95\xBD\x8B\xCF" }, // 5ch移動平均
            { "7ch\x88\xDA\x93\xAE\x95\xBD\x8B\xCF" }, // 7ch移動平均
            { "\x83X\x83P\x81[\x83\x8B\x90\xB3\x8BK\x89\xBB" }, // スケール正規化
            { "\x8E\xE5\x97v\x83}\x81[\x83J\x81[\x95\x5C\x8E\xA6" }, // 主要マーカー表示
            { "ats\x83t\x83@\x83"
              "C\x83\x8B\x82\xBB\x82\xCC"
              "1\x91I\x91\xF0..." }, // atsファイルその1選択...
            { "ats\x83t\x83@\x83"
              "C\x83\x8B\x82\xBB\x82\xCC"
              "2\x91I\x91\xF0..." }, // atsファイルその2選択...
            { "2" },
            { "Debug" },
            { "" },
            { "" },
            { "" },
            { kInfo1 },
            { kOwnText }, // placeholder of the info panel, rewritten at initialisation
            { "\x83X\x83y\x83N\x83g\x83\x8B\x95\x5C\x8E\xA6\x90\xDD\x92\xE8" }, // スペクトル表示設定
            { kInfo2 },
            { kOwnText },
            { "2" },
            { "\x8F"
              "c\x8E\xB2\x81"
              "F" }, // 縦軸：
            { "\x95\x5C\x8E\xA6\x83X\x83y\x83N\x83g\x83\x8B" }, // 表示スペクトル
            { "\x95\xBD\x8A\x8A\x89\xBB\x83t\x83"
              "B\x83\x8B\x83^\x90\xDD\x92\xE8" }, // 平滑化フィルタ設定
            { "GW" },
        } },
    { 129, "\x91\xAA\x92\xE8\x8F\xEE\x95\xF1\x82\xCC\x92u\x82\xAB\x8A\xB7\x82\xA6",
        "MS Shell Dlg", // 測定情報の置き換え
        {
            { kCancel },
            // 新しい ats ファイルが drop
            // されました。\n\n測定情報その1、測定情報その2　のどちらと置き換えますか？
            { "\x90V\x82\xB5\x82\xA2 ats \x83t\x83@\x83"
              "C\x83\x8B\x82\xAA drop \x82\xB3\x82\xEA\x82\xDC\x82\xB5\x82"
              "\xBD\x81"
              "B\n\n\x91\xAA\x92\xE8\x8F\xEE\x95\xF1\x82\xBB\x82\xCC"
              "1\x81"
              "A\x91\xAA\x92\xE8\x8F\xEE\x95"
              "\xF1\x82\xBB\x82\xCC"
              "2\x81@\x82\xCC\x82\xC7\x82\xBF\x82\xE7\x82\xC6\x92u\x82\xAB\x8A\xB7\x82\xA6\x82"
              "\xDC\x82\xB7\x82\xA9\x81H" },
            { "\x82\xBB\x82\xCC"
              "1" }, // その1
            { "\x82\xBB\x82\xCC"
              "2" }, // その2
        } },
    { 130, "\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8", "MS Shell Dlg", // 環境設定
        {
            { "OK" },
            { kCancel },
            { "\x83X\x83y\x83N\x83g\x83\x8B\x95`\x89\xE6\x90\xDD\x92\xE8" }, // スペクトル描画設定
            { kInfo1 },
            { kInfo2 },
            { "" },
            { "" },
            { kSpectrumSp },
            { kBackgroundSp },
            { kSpectrumSp },
            { kBackgroundSp },
            { "", kPenStyles },
            { "", kPenStyles },
            { "", kPenStyles },
            { "", kPenStyles },
        } },
};

// Makes strings of the pointers, because == on vectors of const char* would compare addresses. A
// null pointer cannot become a std::string, so kOwnText may stand for a control's text but not for
// one of its items.
std::vector<std::string> Strings(const std::vector<const char*>& texts)
{
    return std::vector<std::string>(texts.begin(), texts.end());
}

// Each row of kTemplates runs as a test of its own, so a fault in one dialog does not hide those
// in another.
class TemplateTextsTest : public ::testing::TestWithParam<TemplateTexts> { };

TEST_P(TemplateTextsTest, CaptionFontAndEveryControlTextAreTheTemplatesBytes)
{
    const TemplateTexts& expected = GetParam();
    const DialogTemplate* dialog = platform::FindDialogTemplate(expected.id);
    // An ASSERT, because the lines below dereference the dialog; an unknown id ends the test here.
    ASSERT_NE(nullptr, dialog);
    // The std::string on the left makes this a comparison of characters, where two plain char
    // pointers would be compared as addresses.
    EXPECT_EQ(std::string(expected.caption), dialog->caption);
    EXPECT_EQ(std::string(expected.fontFace), dialog->fontFace);
    // Has to stop the test on a mismatch: the loop runs to the expected size and would index past
    // the end of a dialog with fewer controls.
    ASSERT_EQ(expected.controls.size(), dialog->controls.size());
    for (size_t i = 0; i < expected.controls.size(); ++i) {
        const ControlTemplate& control = dialog->controls[i];
        const ControlText& text = expected.controls[i];
        if (text.text != kOwnText) {
            EXPECT_EQ(std::string(text.text), control.text) << "control " << i << ", id " << control.id;
        }
        // Outside the if on purpose: a control with a free text still has its items checked, and a
        // row without items demands an empty list.
        EXPECT_EQ(Strings(text.items), Strings(control.items)) << "control " << i << ", id " << control.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TemplateTextsTest, ::testing::ValuesIn(kTemplates),
    [](const ::testing::TestParamInfo<TemplateTexts>& row) {
        // Gives test names such as Dialog102. gtest needs them to be unique within the suite, so
        // two rows must not share an id.
        return "Dialog" + std::to_string(row.param.id);
    });

TEST(StringTableTest, WindowMenuItemsAreTheirBytesAndOtherIdsAreEmpty)
{
    // String ids and dialog ids are separate sets: 102 is a menu text here and also the id of a
    // dialog in kTemplates.
    EXPECT_EQ(std::string("Vellumir \x82\xC9\x82\xC2\x82\xA2\x82\xC4(&A)..."), // Vellumir について(&A)...
        platform::LoadResourceString(101));
    EXPECT_EQ(
        std::string("\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8..."), platform::LoadResourceString(102)); // 環境設定...
    EXPECT_EQ(std::string(), platform::LoadResourceString(103));
}

} // namespace
