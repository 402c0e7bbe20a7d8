/*
 * Turns the note codes of an analysis into Japanese wording for the report. One constant table
 * pairs a code with two texts, and both public functions go through the same search and differ in
 * the column they return. A code that is not in the table comes back unchanged, so the caller gets
 * something to print and no error to handle.
 */
#include "report/ReportNotes.h"

#include "fit/FitAnalysis.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/ScreeningVerdict.h"
#include "fit/WindowScreening.h"

namespace {

// UTF-8 (u8 literals), as the report's content is.
struct NoteWords {
    // Matched by content against the caller's std::string, so equal text is enough and the
    // pointers need not agree.
    const char* code;
    const char* reason;
    const char* explanation;
};

// The u8 literals initialise const char*, which compiles while u8 yields char; from C++20 on they
// are char8_t and the table would need casts or a compiler switch. Row order has no effect on the
// result as long as the codes differ.
constexpr NoteWords kNotes[] = {
    { kNoteNoBackground, u8"バックグラウンドスペクトルがありません",
        u8"BGスペクトルがないため、環境由来のピークは差し引かれていません。「ピークあり (BG未補正)」は"
        u8"ピークがあることを示すだけです。" },
    { kNotePoorFit, u8"スペクトルの当てはめが不十分です (χ²/ν > 2)",
        u8"全スペクトルの当てはめの χ²/ν が 2 を超えているか、当てはめができません。参照スペクトルの容器と"
        u8"検出器が試料の測定と同じか確かめてください。" },
    { kNoteGain, u8"検出器のゲインのずれが 2 % を超えています",
        u8"当てはめたゲインが 1 から 2 % を超えてずれています。エネルギー校正を確かめてください。" },
    { kNoteCesium134Interference, u8"134Cs が 137Cs の計数に影響しています",
        u8"134Cs (796 keV) が検出されました。137Cs のウィンドウの側帯が 605 keV のピークにかかるため、"
        u8"137Cs と合計は低く出ます。この容器の参照スペクトルを登録し、全スペクトルの当てはめで解析して"
        u8"ください。" },
    { kNoteCesium137Interference, u8"137Cs が 134Cs (605 keV) の計数に影響しています",
        u8"137Cs が検出されたため、134Cs (605 keV) の側帯が 662 keV のピークにかかります。この線の決定"
        u8"しきい値と検出限界は示しません。" },
    { kNoteNoWeight, u8"試料の重量が不明です",
        u8"重量がないため、放射能濃度は求められません。試料情報で重量を入力してください。" },
    { kNoteNoReference, u8"134Cs と 137Cs を分けられる参照スペクトルがありません",
        u8"この容器の参照スペクトルでは 134Cs と 137Cs の両方を分離できないため、合計と判定は求められ"
        u8"ません。" },
    { kNoteNoEfficiency, u8"検出効率が登録されていません",
        u8"効率が登録されていない線があります。標準線源を測定し、「効率の校正...」で求めて保存して"
        u8"ください。" },
    { kNoteWindowChanged, u8"検出効率の校正時とウィンドウが異なります",
        u8"この線のウィンドウは効率を校正した時から変わっているため、その効率は使っていません。"
        u8"ウィンドウを校正時に戻すか、校正し直してください。" },
    { kNoteNoDate, u8"測定日時が読めないため減衰補正ができません",
        u8"測定開始日時が読めないため、採取日時への減衰補正ができません。" },
    { kNoteUnfamiliarVariant, u8"測定ファイルが見慣れない形式です",
        u8"この測定ファイルは見慣れない形式のため、値が正しく読めていない可能性があります。" },
};

// The pointer returned leads into the static table, so it stays valid and must not be freed; null
// means an unknown code.
const NoteWords* Find(const std::string& code)
{
    for (const NoteWords& note : kNotes) {
        if (code == note.code)
            return &note;
    }
    return nullptr;
}

} // namespace

std::string NoteReason(const std::string& code)
{
    const NoteWords* note = Find(code);
    return note ? note->reason : code;
}

std::string NoteExplanation(const std::string& code)
{
    const NoteWords* note = Find(code);
    return note ? note->explanation : code;
}
