#include "app/BatchMessages.h"

#include "app/LocaleText.h"
#include "measurement/TextEncoding.h"
#include "translation/UiLanguage.h"

#include <cstdlib>
#include <iterator>

namespace {

struct MessageForms {
    BatchMessage message;
    const char* english;
    const char* japanese; // CP932, as every narrow literal
};

using M = BatchMessage;

constexpr MessageForms kMessages[] = {
    { M::CannotBeWritten, "cannot be written", "書き込めません" },
    { M::CannotBeWrittenBecause, "cannot be written (%1)", "書き込めません（%1）" },
    { M::IsInput, "is one of the files to analyse; not overwritten",
        "解析するファイルの一つなので、上書きしません" },
    { M::IsMeasurement, "is a measurement file; not overwritten", "測定ファイルなので、上書きしません" },
    { M::SameReportName, "another file of this run has the same name; no report",
        "同じ名前のファイルがほかにもあるため、報告書は作りません" },
    { M::TooManyJobs, "--jobs %1 is more than %2 per CPU; analysing %3 files at once",
        "--jobs %1 はCPUあたり%2を超えるため、同時に解析するのは%3ファイルまでにします" },
    { M::NoMeasurementFiles, "no measurement files (.ats .spe .n42 .xml .cnf .tka)",
        "測定ファイル（.ats .spe .n42 .xml .cnf .tka）がありません" },
    { M::FolderNotListedInTime, "not listed within %1 s (timed out)",
        "%1秒以内に中身の一覧を得られませんでした（時間切れ）" },
    { M::FolderListerEnded, "the process listing it ended", "中身の一覧を得るプロセスが途中で終了しました" },
    { M::NoWorkFolder, "no work folder", "作業フォルダがありません" },
    { M::WorkFolderFallback, "the work folder beside the program, %1, cannot be used (%2); using %3 instead",
        "プログラムのフォルダの作業フォルダ %1 を使えないため（%2）、かわりに %3 を使います" },
    { M::CalibrationLeftBehind, "%1 is in %2 but not in %3; no file is analysed without it",
        "%1 は %2 にあって %3 にないため、どのファイルも解析しません" },
    { M::SheetCannotBeRead, "cannot be read", "読めません" },
    { M::SheetNotRegular, "is no regular file or cannot be read", "通常のファイルではないか、読めません" },
    { M::SheetTooLong, "is too long", "長すぎます" },
    { M::SheetLine, "line %1: %2", "%1行目：%2" },
    { M::SheetNoHeader, "no header", "見出しの行がありません" },
    { M::SheetQuoteNotClosed, "a quoted cell is not closed where it should be",
        "引用符で囲んだセルが正しく閉じていません" },
    { M::SheetUnknownColumn, "unknown column \"%1\"", "知らない列「%1」があります" },
    { M::SheetColumnTwice, "column \"%1\" twice", "列「%1」が二つあります" },
    { M::SheetNoFileColumn, "no column \"file\"", "列「file」がありません" },
    { M::SheetRowWidth, "%1 cells instead of %2", "セルが%2個ではなく%1個あります" },
    { M::SheetNoFile, "no file named", "ファイルの名前がありません" },
    { M::SheetFileTwice, "\"%1\" is named a second time", "「%1」が二度目に出てきます" },
    { M::SheetBadWeight, "weight_g \"%1\" is no weight in grams",
        "weight_g の「%1」はグラム単位の重さではありません" },
    { M::SheetBadDate, "sampled \"%1\" is no date as YYYY-MM-DD HH:MM",
        "sampled の「%1」は YYYY-MM-DD HH:MM の形の日時ではありません" },
    { M::SheetNamesNoFileOfTheRun, "\"%1\" is none of the files analysed",
        "「%1」は解析するファイルのどれでもありません" },
    { M::NoReferenceCommand, "no reference command", "参照測定のコマンドがありません" },
    { M::StoredButNotLogged, "the reference is stored, but %1", "参照測定は保存しましたが、%1" },
    { M::IsDamaged, "%1 is damaged", "%1 が壊れています" },
    { M::DamagedFixFirst, "%1 is damaged; fix or remove it first",
        "%1 が壊れています。先に直すか削除してください" },
    { M::CannotCopyInto, "cannot copy the file into %1: %2", "ファイルを %1 にコピーできません：%2" },
    { M::CannotWrite, "cannot write %1", "%1 を書き込めません" },
    { M::NoSuchReference, "no reference is stored as \"%1\"", "「%1」という参照測定はありません" },
    { M::NoBackground, "the file has no background spectrum",
        "ファイルにバックグラウンドのスペクトルがありません" },
    { M::NoActivities, "no activities given", "放射能が指定されていません" },
    { M::GeometryWithControl, "the file's GEOMETRY holds a tab or a line end",
        "ファイルの GEOMETRY にタブか改行があります" },
    { M::CertifiedNotADate, "the certificate date must be \"YYYY-MM-DD HH:MM\", not \"%1\"",
        "校正証明書の日時は「%1」ではなく「YYYY-MM-DD HH:MM」の形で指定してください" },
    { M::NoReadableDate, "the file has no readable DATE", "ファイルに読める DATE がありません" },
    { M::CertifiedAfterStart, "the certificate date %1 lies after the file's DATE",
        "校正証明書の日時 %1 がファイルの DATE より後です" },
    { M::ActivityFieldForm, "\"%1\" is not NUCLIDE=ACTIVITY_BQ:RELATIVE_U",
        "「%1」は NUCLIDE=ACTIVITY_BQ:RELATIVE_U の形ではありません" },
    { M::UnknownNuclide, "unknown nuclide \"%1\" (known: 131I, 134Cs, 137Cs, 40K, 226Ra, 232Th)",
        "核種「%1」は扱えません（扱えるのは 131I, 134Cs, 137Cs, 40K, 226Ra, 232Th）" },
    { M::ActivityNotPositive, "the activity of %1 must be a number above 0",
        "%1 の放射能は0より大きい数でなければなりません" },
    { M::UncertaintyOutOfRange, "the relative uncertainty of %1 must lie in [0, 1)",
        "%1 の相対不確かさは0以上1未満でなければなりません" },
    { M::NuclideTwice, "%1 is named twice", "%1 が二度指定されています" },
};

constexpr bool EveryMessageInItsPlace()
{
    if (std::size(kMessages) != static_cast<std::size_t>(BatchMessage::Count))
        return false;
    for (std::size_t i = 0; i < std::size(kMessages); ++i)
        if (kMessages[i].message != static_cast<BatchMessage>(i))
            return false;
    return true;
}
static_assert(EveryMessageInItsPlace(), "one row per message, in the order of BatchMessage");

MessageLanguage language = MessageLanguage::English;

} // namespace

MessageLanguage MessageLanguageFor(const char* lcAll, const char* lcMessages, const char* lang)
{
    return LocaleLanguagePart(lcAll, lcMessages, lang) == "ja" ? MessageLanguage::Japanese
                                                               : MessageLanguage::English;
}

MessageLanguage MessageLanguageOfEnvironment()
{
    return MessageLanguageFor(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void SetMessageLanguage(MessageLanguage chosen) { language = chosen; }

MessageLanguage CurrentMessageLanguage() { return language; }

std::string BatchText(
    MessageLanguage in, BatchMessage message, std::initializer_list<std::string_view> arguments)
{
    const MessageForms& forms = kMessages[static_cast<std::size_t>(message)];
    const std::string pattern = in == MessageLanguage::Japanese ? CP932ToUtf8(forms.japanese) : forms.english;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t argument
            = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : 9;
        if (pattern[i] == '%' && argument < arguments.size()) {
            text += *(arguments.begin() + argument);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string BatchText(BatchMessage message, std::initializer_list<std::string_view> arguments)
{
    return BatchText(language, message, arguments);
}

void PrintBatchMessage(std::FILE* stream, std::string_view text)
{
    std::fprintf(stream, "Vellumir: %s\n", Utf8ToLocaleText(text).c_str());
}
