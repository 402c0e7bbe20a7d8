/*
 * Builds the CP932 texts for a stopped load by joining translated pieces around file names. A
 * ConversionFailure is turned into its sentence by Reason, while a lock error is split into a
 * timeout, a wrong file type or a system error. The functions hold no state of their own, so they
 * can be called in any order.
 */
#include "ats/LoadMessages.h"

#include "app/LocaleText.h"
#include "ats/ConversionLock.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "translation/TextLookup.h"

#include <cstdio>
#include <cstring>

namespace {

// The pieces of the messages; each follows the file's name, or the work
// file's, where it says so.
constexpr char kNotLoaded[] = QT_TRANSLATE_NOOP("LoadMessages", "を読み込めませんでした。");
// Opens the quotation bracket that kNotDeleted or kCannotBeUsed closes, so it has to be followed
// by one of those two.
constexpr char kWorkFileBefore[] = QT_TRANSLATE_NOOP("LoadMessages", "作業ファイル「");
constexpr char kNotDeleted[] = QT_TRANSLATE_NOOP("LoadMessages", "」を削除できなかったため、");
constexpr char kCannotBeUsed[] = QT_TRANSLATE_NOOP("LoadMessages", "」を使えないため、");
constexpr char kStopped[] = QT_TRANSLATE_NOOP("LoadMessages", "の読み込みを中止しました。");
constexpr char kReasonBefore[] = QT_TRANSLATE_NOOP("LoadMessages", "（");
constexpr char kReasonAfter[] = QT_TRANSLATE_NOOP("LoadMessages", "）");
constexpr char kNotRegularFile[] = QT_TRANSLATE_NOOP("LoadMessages", "通常のファイルではありません");

// Why a conversion stopped.
constexpr char kNoWorkFolder[]
    = QT_TRANSLATE_NOOP("LoadMessages", "atsファイルを変換する作業フォルダがありません。");
constexpr char kScriptNotWritten[]
    = QT_TRANSLATE_NOOP("LoadMessages", "作業フォルダに変換のスクリプトを書き込めません。");
constexpr char kScriptNotStarted[] = QT_TRANSLATE_NOOP("LoadMessages", "変換のスクリプトを実行できません。");
constexpr char kConverterMissing[]
    = QT_TRANSLATE_NOOP("LoadMessages", "作業フォルダの変換プログラム nkf がないか、実行できません。");
constexpr char kConverterFailed[]
    = QT_TRANSLATE_NOOP("LoadMessages", "変換プログラム nkf が変換に失敗しました。");
// Has no ConversionFailure value of its own: EmptyConversionMessage appends it directly, without
// going through Reason.
constexpr char kEmptyOutput[]
    = QT_TRANSLATE_NOOP("LoadMessages", "変換プログラム nkf が何も出力しませんでした。");
// With the seconds a conversion, or the wait for another one, may take.
constexpr char kConverterTimedOut[]
    = QT_TRANSLATE_NOOP("LoadMessages", "変換プログラム nkf が%d秒以内に終わりませんでした。");
constexpr char kOtherWindowTimedOut[]
    = QT_TRANSLATE_NOOP("LoadMessages", "ほかのウィンドウの変換が%d秒以内に終わりませんでした。");

std::string Text(const char* cp932) { return Translated("LoadMessages", cp932); }

// Puts the time limit into the single %d of cp932. The text is translated first, so a translation
// has to keep that %d.
std::string WithinTheTimeLimit(const char* cp932)
{
    char text[512];
    // The count is divided by 1000 to give whole seconds, so 30000 would print as 30. The cast
    // makes the argument the int that %d expects, and snprintf cuts a text longer than the buffer.
    std::snprintf(
        text, sizeof text, Text(cp932).c_str(), static_cast<int>(kConversionTimeLimit.count() / 1000));
    return text;
}

std::string Reason(ConversionFailure failure)
{
    switch (failure) {
    case ConversionFailure::NoWorkFolder:
        return Text(kNoWorkFolder);
    case ConversionFailure::ScriptNotWritten:
        return Text(kScriptNotWritten);
    case ConversionFailure::ScriptNotStarted:
        return Text(kScriptNotStarted);
    case ConversionFailure::ConverterMissing:
        return Text(kConverterMissing);
    case ConversionFailure::ConverterFailed:
        return Text(kConverterFailed);
    // Both leave the switch for the timeout text below; None has no sentence of its own. With no
    // default label, a compiler can warn when a new enumerator is not handled.
    case ConversionFailure::TimedOut:
    case ConversionFailure::None:
        break;
    }
    return WithinTheTimeLimit(kConverterTimedOut);
}

// "作業ファイル「file」" and what follows it.
std::string WorkFile(const std::string& file, const char* after)
{
    // Every piece has to be CP932 before joining, hence the conversion of the UTF-8 file name.
    return Text(kWorkFileBefore) + Utf8ToCP932(file) + Text(after);
}

} // namespace

std::string ConversionFailureMessage(const std::string& path, ConversionFailure failure)
{
    return MessageFileName(path) + Text(kNotLoaded) + Reason(failure);
}

std::string EmptyConversionMessage(const std::string& path)
{
    return MessageFileName(path) + Text(kNotLoaded) + Text(kEmptyOutput);
}

std::string MarkerKeptMessage(const std::string& path, const std::string& marker)
{
    return WorkFile(marker, kNotDeleted) + MessageFileName(path) + Text(kStopped);
}

std::string LockFailedMessage(const std::string& path, const std::string& lockFile, int error)
{
    // Zero means that the file was usable and only the wait ran out, so the lock file is not
    // named.
    if (error == 0)
        return MessageFileName(path) + Text(kNotLoaded) + WithinTheTimeLimit(kOtherWindowTimedOut);
    // kNotRegularFile is -1 and no errno value, so it is sorted out before strerror. The system's
    // text comes in the locale's encoding and is converted to match the other pieces.
    const std::string reason = error == ConversionLock::kNotRegularFile
        ? Text(kNotRegularFile)
        : LocaleTextToCP932(std::strerror(error));
    return WorkFile(lockFile, kCannotBeUsed) + MessageFileName(path) + Text(kStopped) + Text(kReasonBefore)
        + reason + Text(kReasonAfter);
}
