/*
 * Maps a note code from the analysis to one of three texts: a table label, a reason for the
 * customer or a sentence for the operator. The texts live in one table, and the three public
 * functions differ only in the field they read after looking the code up through Find. Translation
 * happens at each call, not when the table is built, so the table itself holds the untranslated
 * source strings.
 */
#include "fit/AnalysisNotes.h"

#include "fit/FitAnalysis.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/WindowScreening.h"
#include "translation/TextLookup.h"

namespace {

// One code with its three source texts. The pointers refer to string literals, so nothing here has
// to be freed and the table can be constexpr.
struct NoteTexts {
    const char* code;
    // Translated under "AnalysisNotes".
    const char* label; // a table cell
    const char* reason; // beside a withheld result on the customer's report
    const char* sentence; // the operator's explanation, with what to do about it
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and yields it unchanged. Its
// context must stay the same as the one passed to Translated below, or the lookup misses the
// translation. Editing a source string likewise detaches it from its existing translation. Limits
// quoted in the texts, such as 2 for χ2/ν and 2 % for the gain, are plain words and do not follow
// a change in the code that applies them.
constexpr NoteTexts kNotes[] = {
    { kNoteNoBackground, QT_TRANSLATE_NOOP("AnalysisNotes", "BG未補正"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "バックグラウンドスペクトルがありません"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "BGスペクトルがないため (またはその測定時間がないため)、環境由来のピークは差し引かれていません。"
            "「検出」は「ピークあり (BG未補正)」と表し、判定はしません。") },
    { kNoteNoWeight, QT_TRANSLATE_NOOP("AnalysisNotes", "重量なし"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "試料の重量が不明です"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "重量 (WEIGHT) "
            "がないため、放射能濃度は求められません。「試料情報...」で重量を入力してください。") },
    { kNoteNoReference, QT_TRANSLATE_NOOP("AnalysisNotes", "参照不足"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "134Cs と 137Cs を分けられる参照スペクトルがありません"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "この容器の参照スペクトルでは 134Cs と 137Cs の両方は求められないため、合計と判定はありません。"
            "「参照スペクトル...」で参照を加えてください。") },
    { kNoteNoEfficiency, QT_TRANSLATE_NOOP("AnalysisNotes", "効率なし"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "検出効率が登録されていません"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "効率が登録されていない線があります (「―」)。"
            "標準線源を測定し、「効率の校正...」で求めて保存してください。") },
    { kNoteWindowChanged, QT_TRANSLATE_NOOP("AnalysisNotes", "ウィンドウ変更"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "検出効率の校正時とウィンドウが異なります"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "「校正時と異なるウィンドウ」の線の効率は使っていません。"
            "ウィンドウを校正時に戻すか、校正し直してください。") },
    { kNoteNoDate, QT_TRANSLATE_NOOP("AnalysisNotes", "日時不明"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "測定日時が読めないため減衰補正ができません"),
        QT_TRANSLATE_NOOP(
            "AnalysisNotes", "測定の日時 (DATE) を読めないため、採取日への減衰補正ができません。") },
    { kNotePoorFit, QT_TRANSLATE_NOOP("AnalysisNotes", "フィット不良"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "スペクトルの当てはめが不十分です (χ2/ν > 2)"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "フィットが測定スペクトルに合いません (χ2/ν が 2 を超えています)。参照スペクトルにない核種、"
            "または参照と異なる容器や検出器の状態が考えられます。判定はしません。") },
    { kNoteGain, QT_TRANSLATE_NOOP("AnalysisNotes", "ゲインずれ"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "検出器のゲインのずれが 2 % を超えています"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "ゲインが参照スペクトルから 2 % を超えてずれています。検出器のエネルギー校正を確かめてください。"
            "判定はしません。") },
    { kNoteCesium134Interference, QT_TRANSLATE_NOOP("AnalysisNotes", "134Cs干渉"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "134Cs が 137Cs の計数に影響しています"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "134Cs (796 keV) が検出されました。"
            "662 keV のウィンドウの側帯が 134Cs の 605 keV ピークにかかるため、"
            "137Cs と合計は低く出ます。判定はしません。"
            "この容器の参照スペクトルを登録し、全スペクトルの当てはめで解析してください。") },
    { kNoteCesium137Interference, QT_TRANSLATE_NOOP("AnalysisNotes", "137Cs干渉"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "137Cs が 134Cs (605 keV) の計数に影響しています"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "137Cs が検出されました。605 keV のウィンドウの側帯が 662 keV のピークにかかるため、"
            "134Cs (605 keV) は低く出ます。その決定しきい値と検出限界は表示しません。") },
    { kNoteUnfamiliarVariant, QT_TRANSLATE_NOOP("AnalysisNotes", "未知の形式"),
        QT_TRANSLATE_NOOP("AnalysisNotes", "測定ファイルが見慣れない形式です"),
        QT_TRANSLATE_NOOP("AnalysisNotes",
            "初めて見る種類の atsファイルです。読み取った値が正しくない可能性があります。") },
};

// Compares the code's characters, so it must match exactly, case included. The result points into
// the static table and stays valid for the whole run; null means that the code has no entry.
const NoteTexts* Find(const std::string& code)
{
    for (const NoteTexts& note : kNotes) {
        if (code == note.code)
            return &note;
    }
    return nullptr;
}

} // namespace

// A code without an entry comes back untranslated, so a newly introduced note still shows up in
// the table cell, as its raw code, until it gets a row in kNotes.
std::string NoteLabel(const std::string& code)
{
    const NoteTexts* note = Find(code);
    return note ? Translated("AnalysisNotes", note->label) : code;
}

// The same fallback applies here, so a code lacking an entry would appear as it stands on the
// customer's report.
std::string NoteReason(const std::string& code)
{
    const NoteTexts* note = Find(code);
    return note ? Translated("AnalysisNotes", note->reason) : code;
}

// Returns the longest of the three texts; several literals in a row in the table form one string,
// without a line break between them.
std::string NoteSentence(const std::string& code)
{
    const NoteTexts* note = Find(code);
    return note ? Translated("AnalysisNotes", note->sentence) : code;
}
