// What the user is told about the work folder at start-up: the failure with
// each folder and its reason, and the one-time notice of the per-user
// folder standing in for the program folder's.
#include "JapaneseLocale.h"
#include "ScriptedAnswerer.h"

#include "app/FolderFallback.h"
#include "platform/Text.h"
#include "ui/FolderNotices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Checks what the user reads when the work folder cannot be prepared or another folder takes its
// place. The tests write a made-up outcome into the shared record behind LastFolderPreparation(),
// call ReportFolderPreparation with a result, and read the boxes that the scripted answerer
// caught. The fixture copies that record before each test and puts it back afterwards, so no
// outcome leaks into later tests. The locale test builds the two messages directly instead.
class FolderNoticesTest : public ::testing::Test {
protected:
    void TearDown() override { LastFolderPreparation() = m_saved; }

    ScriptedAnswerer answerer;
    platform::ScopedModalAnswerer scoped { answerer };
    QTemporaryDir perUser;

private:
    FolderPreparation m_saved = LastFolderPreparation();
};

TEST_F(FolderNoticesTest, FailureNamesEachFolderAndItsReason)
{
    LastFolderPreparation() = { "/opt/vellumir/work", "Read-only file system",
        "/home/u/.local/share/Vellumir/work", "Not a directory" };
    // A result of -1 stands for failure in both folders, so the one box must carry both reasons.
    ReportFolderPreparation(nullptr, -1);
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(platform::MessageIcon::Stop, answerer.messages[0].icon);
    EXPECT_EQ("Vellumirの初期化に失敗しました。\n\n/opt/vellumir/work: Read-only file system"
              "\n\n/home/u/.local/share/Vellumir/work: Not a directory",
        answerer.messages[0].text);
}

TEST_F(FolderNoticesTest, FallbackIsToldOnceForEachProgramFolder)
{
    const std::string folder = perUser.path().toStdString();
    LastFolderPreparation() = { "/opt/vellumir/work", "Read-only file system", folder, "" };
    ReportFolderPreparation(nullptr, 0);
    ReportFolderPreparation(nullptr, 0);
    ASSERT_EQ(1u, answerer.messages.size());
    EXPECT_EQ(platform::MessageIcon::Information, answerer.messages[0].icon);
    EXPECT_EQ("プログラムのフォルダの作業フォルダ\n/opt/vellumir/work (Read-only file system)"
              "\nを使えないため、かわりに次の作業フォルダを使います。\n"
            + folder,
        answerer.messages[0].text);

    // Only the program folder differs from the record already reported, so a second box shows that
    // the notice is remembered for that folder and not once for all.
    LastFolderPreparation().besideProgram = "/srv/vellumir/work"; // another copy
    ReportFolderPreparation(nullptr, 0);
    EXPECT_EQ(2u, answerer.messages.size());

    // An empty record has no refused folder to tell of, so the count must stay at 2.
    LastFolderPreparation() = {}; // the program folder's own work folder
    ReportFolderPreparation(nullptr, 0);
    EXPECT_EQ(2u, answerer.messages.size());
}

class FolderNoticesUnderJapaneseLocale : public JapaneseLocale { };

TEST_F(FolderNoticesUnderJapaneseLocale, SystemReasonsReachTheMessagesConvertedToCP932)
{
    if (!Use("ja_JP.UTF-8", "UTF-8"))
        GTEST_SKIP() << "no ja_JP.UTF-8 locale and localedef could not make one";
    const std::string reason = std::strerror(EROFS); // UTF-8 under this locale
    // The cast matters where char is signed: a lead byte such as 0xE8 would be -24 there and never
    // reach 0x80.
    if (std::none_of(
            reason.begin(), reason.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        GTEST_SKIP() << "the C library's Japanese messages are not installed";
    const FolderPreparation preparation { "/opt/vellumir/work", reason, "/home/u/work", reason };
    const QString shown = QString::fromUtf8(reason.c_str());
    // Decoding as CP932 garbles UTF-8 bytes copied in unconverted, so the text is found only if
    // the reason was converted.
    const QString failure = platform::FromCP932(FolderFailureMessage(preparation).c_str());
    EXPECT_TRUE(failure.contains(QStringLiteral("/opt/vellumir/work: ") + shown)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("/home/u/work: ") + shown)) << failure.toStdString();
    const QString notice = platform::FromCP932(FolderFallbackNotice(preparation).c_str());
    EXPECT_TRUE(notice.contains(QStringLiteral("(") + shown + QStringLiteral(")"))) << notice.toStdString();
}

} // namespace
