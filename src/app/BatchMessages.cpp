/*
 * Turns a message number and its varying parts into text in the user's language and prints it.
 * BatchText picks the row of kMessages by position and hands it to MessageText, which translates
 * the Japanese pattern, converts it to UTF-8 and fills in the parts; callers elsewhere give
 * MessageText patterns of their own. Texts stay UTF-8 until PrintBatchMessage converts them to the
 * locale's encoding as it writes.
 */
#include "app/BatchMessages.h"

#include "app/LocaleText.h"
#include "measurement/TextEncoding.h"
#include "translation/TextLookup.h"

#include <iterator>

namespace {

struct MessageRow {
    // Read only by the compile-time check below; the lookup goes by position.
    BatchMessage message;
    const char* text; // CP932, as every narrow literal
};

using M = BatchMessage;

// A new message needs an enumerator before Count and a row at the same place here: TooManyJobs is
// enumerator 5 and so kMessages[5]. The Japanese text is also the key of its translation, so
// changing it means changing the translation's entry too. Nothing checks that callers pass as many
// parts as a text has numbers; a number without a part stays in the output as written.
constexpr MessageRow kMessages[] = {
    { M::CannotBeWritten, QT_TRANSLATE_NOOP("BatchMessages", "書き込めません") },
    { M::CannotBeWrittenBecause, QT_TRANSLATE_NOOP("BatchMessages", "書き込めません（%1）") },
    { M::IsInput, QT_TRANSLATE_NOOP("BatchMessages", "解析するファイルの一つなので、上書きしません") },
    { M::IsMeasurement, QT_TRANSLATE_NOOP("BatchMessages", "測定ファイルなので、上書きしません") },
    { M::SameReportName,
        QT_TRANSLATE_NOOP("BatchMessages", "同じ名前のファイルがほかにもあるため、報告書は作りません") },
    { M::TooManyJobs,
        QT_TRANSLATE_NOOP("BatchMessages",
            "--jobs %1 はCPUあたり%2を超えるため、同時に解析するのは%3ファイルまでにします") },
    { M::NoMeasurementFiles,
        QT_TRANSLATE_NOOP("BatchMessages", "測定ファイル（.ats .spe .n42 .xml .cnf .tka）がありません") },
    { M::FolderNotListedInTime,
        QT_TRANSLATE_NOOP("BatchMessages", "%1秒以内に中身の一覧を得られませんでした（時間切れ）") },
    { M::FolderListerEnded,
        QT_TRANSLATE_NOOP("BatchMessages", "中身の一覧を得るプロセスが途中で終了しました") },
    { M::NoWorkFolder, QT_TRANSLATE_NOOP("BatchMessages", "作業フォルダがありません") },
    { M::WorkFolderFallback,
        QT_TRANSLATE_NOOP("BatchMessages",
            "プログラムのフォルダの作業フォルダ %1 を使えないため（%2）、かわりに %3 を使います") },
    { M::CalibrationLeftBehind,
        QT_TRANSLATE_NOOP("BatchMessages", "%1 は %2 にあって %3 にないため、どのファイルも解析しません") },
    { M::SheetCannotBeRead, QT_TRANSLATE_NOOP("BatchMessages", "読めません") },
    { M::SheetNotRegular, QT_TRANSLATE_NOOP("BatchMessages", "通常のファイルではないか、読めません") },
    { M::SheetTooLong, QT_TRANSLATE_NOOP("BatchMessages", "長すぎます") },
    { M::SheetLine, QT_TRANSLATE_NOOP("BatchMessages", "%1行目：%2") },
    { M::SheetNoHeader, QT_TRANSLATE_NOOP("BatchMessages", "見出しの行がありません") },
    { M::SheetQuoteNotClosed,
        QT_TRANSLATE_NOOP("BatchMessages", "引用符で囲んだセルが正しく閉じていません") },
    { M::SheetUnknownColumn, QT_TRANSLATE_NOOP("BatchMessages", "知らない列「%1」があります") },
    { M::SheetColumnTwice, QT_TRANSLATE_NOOP("BatchMessages", "列「%1」が二つあります") },
    { M::SheetNoFileColumn, QT_TRANSLATE_NOOP("BatchMessages", "列「file」がありません") },
    { M::SheetRowWidth, QT_TRANSLATE_NOOP("BatchMessages", "セルが%2個ではなく%1個あります") },
    { M::SheetNoFile, QT_TRANSLATE_NOOP("BatchMessages", "ファイルの名前がありません") },
    { M::SheetFileTwice, QT_TRANSLATE_NOOP("BatchMessages", "「%1」が二度目に出てきます") },
    { M::SheetBadWeight,
        QT_TRANSLATE_NOOP("BatchMessages", "weight_g の「%1」はグラム単位の重さではありません") },
    { M::SheetBadDate,
        QT_TRANSLATE_NOOP("BatchMessages", "sampled の「%1」は YYYY-MM-DD HH:MM の形の日時ではありません") },
    { M::SheetNamesNoFileOfTheRun,
        QT_TRANSLATE_NOOP("BatchMessages", "「%1」は解析するファイルのどれでもありません") },
    { M::NoReferenceCommand, QT_TRANSLATE_NOOP("BatchMessages", "参照測定のコマンドがありません") },
    { M::StoredButNotLogged, QT_TRANSLATE_NOOP("BatchMessages", "参照測定は保存しましたが、%1") },
    { M::IsDamaged, QT_TRANSLATE_NOOP("BatchMessages", "%1 が壊れています") },
    { M::DamagedFixFirst,
        QT_TRANSLATE_NOOP("BatchMessages", "%1 が壊れています。先に直すか削除してください") },
    { M::CannotCopyInto, QT_TRANSLATE_NOOP("BatchMessages", "ファイルを %1 にコピーできません：%2") },
    { M::CannotWrite, QT_TRANSLATE_NOOP("BatchMessages", "%1 を書き込めません") },
    { M::NoSuchReference, QT_TRANSLATE_NOOP("BatchMessages", "「%1」という参照測定はありません") },
    { M::NoBackground,
        QT_TRANSLATE_NOOP("BatchMessages", "ファイルにバックグラウンドのスペクトルがありません") },
    { M::NoActivities, QT_TRANSLATE_NOOP("BatchMessages", "放射能が指定されていません") },
    { M::GeometryWithControl,
        QT_TRANSLATE_NOOP("BatchMessages", "ファイルの GEOMETRY にタブか改行があります") },
    { M::CertifiedNotADate,
        QT_TRANSLATE_NOOP(
            "BatchMessages", "校正証明書の日時は「%1」ではなく「YYYY-MM-DD HH:MM」の形で指定してください") },
    { M::NoReadableDate, QT_TRANSLATE_NOOP("BatchMessages", "ファイルに読める DATE がありません") },
    { M::CertifiedAfterStart,
        QT_TRANSLATE_NOOP("BatchMessages", "校正証明書の日時 %1 がファイルの DATE より後です") },
    { M::ActivityFieldForm,
        QT_TRANSLATE_NOOP("BatchMessages", "「%1」は NUCLIDE=ACTIVITY_BQ:RELATIVE_U の形ではありません") },
    { M::UnknownNuclide,
        QT_TRANSLATE_NOOP(
            "BatchMessages", "核種「%1」は扱えません（扱えるのは 131I, 134Cs, 137Cs, 40K, 226Ra, 232Th）") },
    { M::ActivityNotPositive,
        QT_TRANSLATE_NOOP("BatchMessages", "%1 の放射能は0より大きい数でなければなりません") },
    { M::UncertaintyOutOfRange,
        QT_TRANSLATE_NOOP("BatchMessages", "%1 の相対不確かさは0以上1未満でなければなりません") },
    { M::NuclideTwice, QT_TRANSLATE_NOOP("BatchMessages", "%1 が二度指定されています") },
};

// Evaluated at compile time, so a misplaced row stops the build instead of giving a message its
// neighbour's text.
constexpr bool EveryMessageInItsPlace()
{
    // A forgotten row is caught here by the count; two swapped rows are caught in the loop.
    if (std::size(kMessages) != static_cast<std::size_t>(BatchMessage::Count))
        return false;
    for (std::size_t i = 0; i < std::size(kMessages); ++i)
        if (kMessages[i].message != static_cast<BatchMessage>(i))
            return false;
    return true;
}
static_assert(EveryMessageInItsPlace(), "one row per message, in the order of BatchMessage");

// Must equal the context in the rows' QT_TRANSLATE_NOOP, under which their translations are filed.
constexpr char kContext[] = "BatchMessages";

} // namespace

std::string MessageText(const char* context, const char* cp932, const std::vector<std::string_view>& parts)
{
    // In UTF-8 no byte of a multi-byte character equals '%' or a digit, so the byte-wise scan
    // below cannot split one.
    const std::string pattern = CP932ToUtf8(Translated(context, cp932));
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // '1' gives 0 and '9' gives 8. A character below '1' wraps to a huge number, and a '%' at
        // the very end gets 9; both fail the test below as long as there are at most nine parts,
        // and the '%' is then copied as it is.
        const std::size_t part = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : 9;
        if (pattern[i] == '%' && part < parts.size()) {
            // Numbered places let a translation reorder the parts: SheetRowWidth with the parts 5
            // and 7 shows the 7 first, through its %2.
            text += parts[part];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string BatchText(BatchMessage message, std::initializer_list<std::string_view> parts)
{
    // Count has no row, so it must not be passed.
    return MessageText(kContext, kMessages[static_cast<std::size_t>(message)].text, parts);
}

void PrintBatchMessage(std::FILE* stream, std::string_view text)
{
    // The text goes through "%s", so a '%' in a file name is printed and not taken as a format.
    std::fprintf(stream, "Vellumir: %s\n", Utf8ToLocaleText(text).c_str());
}
