#include "ats/LoadMessages.h"

#include "app/LocaleText.h"
#include "ats/ConversionLock.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"

#include <cstring>

namespace {

constexpr char kNotLoaded[] = "を読み込めませんでした。";
constexpr char kWorkFileBefore[] = "作業ファイル「";
constexpr char kStopped[] = "の読み込みを中止しました。";

// "5秒以内": how long a conversion, or the wait for another one, may take.
std::string WithinTheTimeLimit() { return std::to_string(kConversionTimeLimit.count() / 1000) + "秒以内"; }

std::string Reason(ConversionFailure failure)
{
    switch (failure) {
    case ConversionFailure::NoWorkFolder:
        return "atsファイルを変換する作業フォルダがありません。";
    case ConversionFailure::ScriptNotWritten:
        return "作業フォルダに変換のスクリプトを書き込めません。";
    case ConversionFailure::ScriptNotStarted:
        return "変換のスクリプトを実行できません。";
    case ConversionFailure::ConverterMissing:
        return "作業フォルダの変換プログラム nkf がないか、実行できません。";
    case ConversionFailure::ConverterFailed:
        return "変換プログラム nkf が変換に失敗しました。";
    case ConversionFailure::TimedOut:
    case ConversionFailure::None:
        break;
    }
    return "変換プログラム nkf が" + WithinTheTimeLimit() + "に終わりませんでした。";
}

} // namespace

std::string ConversionFailureMessage(const std::string& path, ConversionFailure failure)
{
    return MessageFileName(path) + kNotLoaded + Reason(failure);
}

std::string EmptyConversionMessage(const std::string& path)
{
    return MessageFileName(path) + kNotLoaded + "変換プログラム nkf が何も出力しませんでした。";
}

std::string MarkerKeptMessage(const std::string& path, const std::string& marker)
{
    return kWorkFileBefore + Utf8ToCP932(marker) + "」を削除できなかったため、" + MessageFileName(path)
        + kStopped;
}

std::string LockFailedMessage(const std::string& path, const std::string& lockFile, int error)
{
    if (error == 0)
        return MessageFileName(path) + kNotLoaded + "ほかのウィンドウの変換が" + WithinTheTimeLimit()
            + "に終わりませんでした。";
    const std::string reason = error == ConversionLock::kNotRegularFile
        ? std::string("通常のファイルではありません")
        : LocaleTextToCP932(std::strerror(error));
    return kWorkFileBefore + Utf8ToCP932(lockFile) + "」を使えないため、" + MessageFileName(path) + kStopped
        + "（" + reason + "）";
}
