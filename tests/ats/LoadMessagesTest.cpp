// Every way the conversion of an .ats file can stop a load has a message of
// its own that names the file and says what went wrong.
#include "ats/LoadMessages.h"

#include "ats/ConversionLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

namespace {

TEST(LoadMessages, EveryConversionFailureNamesTheFileAndItsOwnReason)
{
    const ConversionFailure failures[]
        = { ConversionFailure::NoWorkFolder, ConversionFailure::ScriptNotWritten,
              ConversionFailure::ScriptNotStarted, ConversionFailure::ConverterMissing,
              ConversionFailure::ConverterFailed, ConversionFailure::TimedOut };
    const std::string start = "「rice.ats」を読み込めませんでした。";
    // The set drops duplicates, so two causes sharing one text would show up as a missing entry in
    // the count below. The lock message is built with error 0, the case without a system reason.
    std::set<std::string> messages { EmptyConversionMessage("rice.ats"),
        LockFailedMessage("rice.ats", "/w/_do_nkf.lock", 0) };
    for (ConversionFailure failure : failures) {
        const std::string message = ConversionFailureMessage("rice.ats", failure);
        EXPECT_EQ(message.substr(0, start.size()), start);
        // Together with the prefix check above, this demands some text after the common opening;
        // the opening alone would fail.
        EXPECT_GT(message.size(), start.size());
        messages.insert(message);
    }
    // Six failures and the two messages put in at the start make 8 distinct texts.
    EXPECT_EQ(messages.size(), std::size(failures) + 2);
    for (const std::string& message : messages)
        EXPECT_EQ(message.find('['), std::string::npos) << message;
    // The full text is pinned here, including the limit of five seconds it tells the user.
    EXPECT_EQ(ConversionFailureMessage("rice.ats", ConversionFailure::TimedOut),
        start + "変換プログラム nkf が5秒以内に終わりませんでした。");
}

TEST(LoadMessages, AWorkFileInTheWayIsNamedBesideTheMeasurement)
{
    EXPECT_EQ(MarkerKeptMessage("rice.ats", "/w/_do_nkf.ok"),
        "作業ファイル「/w/_do_nkf.ok」を削除できなかったため、「rice.ats」の読み込みを中止しました。");
    // kNotRegularFile adds its own reason in brackets after the sentence.
    EXPECT_EQ(LockFailedMessage("rice.ats", "/w/_do_nkf.lock", ConversionLock::kNotRegularFile),
        "作業ファイル「/w/_do_nkf.lock」を使えないため、「rice.ats」の読み込みを中止しました。"
        "（通常のファイルではありません）");
}

} // namespace
