#include "fit/AnalysisNotes.h"

#include "fit/FitAnalysis.h"
#include "fit/MeasurementAnalysis.h"
#include "fit/WindowScreening.h"

namespace {

struct NoteTexts {
    const char* code;
    const char* label;
    const char* sentence;
};

constexpr NoteTexts kNotes[] = {
    { kNoteNoBackground, "BG未補正",
        "BGスペクトル (またはその測定時間) がないため、環境由来のピークは差し引かれていません。"
        "「検出」は「ピークあり (BG未補正)」と表し、判定はしません。" },
    { kNoteNoWeight, "重量なし", "重量 (WEIGHT) がないため、放射能濃度は求められません。" },
    { kNoteNoReference, "参照不足",
        "この容器の参照スペクトルでは 134Cs と 137Cs の両方は求められないため、合計と判定はありません。"
        "「参照スペクトル...」で参照を加えてください。" },
    { kNoteNoEfficiency, "効率なし",
        "効率が登録されていない線があります (「—」)。標準線源を測定し、「効率の校正...」で求めて保存してください。" },
    { kNoteWindowChanged, "ウィンドウ変更",
        "「校正時と異なるウィンドウ」の線の効率は使っていません。"
        "ウィンドウを校正時に戻すか、校正し直してください。" },
    { kNoteNoDate, "日時不明", "測定の日時 (DATE) を読めないため、採取日への減衰補正ができません。" },
    { kNotePoorFit, "フィット不良",
        "フィットが測定スペクトルに合いません (χ2/ν が 2 を超えています)。参照スペクトルにない核種、"
        "または参照と異なる容器や検出器の状態が考えられます。判定はしません。" },
    { kNoteGain, "ゲインずれ",
        "ゲインが参照スペクトルから 2 % を超えてずれています。検出器のエネルギー校正を確かめてください。"
        "判定はしません。" },
    { kNoteCesium134Interference, "134Cs干渉",
        "134Cs (796 keV) が検出されました。662 keV のウィンドウの側帯が 134Cs の 605 keV ピークにかかるため、"
        "137Cs と合計は低く出ます。判定はしません。" },
    { kNoteCesium137Interference, "137Cs干渉",
        "137Cs が検出されました。605 keV のウィンドウの側帯が 662 keV のピークにかかるため、"
        "134Cs (605 keV) は低く出ます。その決定しきい値と検出限界は表示しません。" },
    { kNoteUnfamiliarVariant, "未知の形式",
        "初めて見る種類の atsファイルです。読み取った値が正しくない可能性があります。" },
};

const NoteTexts* Find(const std::string& code)
{
    for (const NoteTexts& note : kNotes) {
        if (code == note.code)
            return &note;
    }
    return nullptr;
}

} // namespace

std::string NoteLabel(const std::string& code)
{
    const NoteTexts* note = Find(code);
    return note ? note->label : code;
}

std::string NoteSentence(const std::string& code)
{
    const NoteTexts* note = Find(code);
    return note ? note->sentence : code;
}
