// The messages of the runs without a window: the locale picks English or
// Japanese from one table, the parts are filled in, and a line reaches
// standard error in the locale's own encoding.
#include "app/BatchMessages.h"

#include "JapaneseLocale.h"
#include "fit/ReferenceDefFile.h"
#include "sample/SampleSheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    MessageLanguage expected;
};

TEST(BatchMessages, TheFirstLocaleVariableSetDecidesTheLanguage)
{
    const LocaleCase cases[] = {
        { nullptr, nullptr, "ja_JP.UTF-8", MessageLanguage::Japanese },
        { nullptr, nullptr, "ja", MessageLanguage::Japanese },
        { nullptr, "ja_JP.eucJP", "en_US.UTF-8", MessageLanguage::Japanese },
        { "ja_JP@cjknarrow", nullptr, "C", MessageLanguage::Japanese },
        { "C.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", MessageLanguage::English },
        { "", "", "ja_JP.UTF-8", MessageLanguage::Japanese }, // empty counts as unset
        { nullptr, nullptr, "jam_XX", MessageLanguage::English }, // another language
        { nullptr, nullptr, nullptr, MessageLanguage::English },
    };
    for (const LocaleCase& c : cases) {
        const std::string shown = std::string(c.lcAll ? c.lcAll : "-") + " "
            + (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-");
        EXPECT_EQ(MessageLanguageFor(c.lcAll, c.lcMessages, c.lang), c.expected) << shown;
    }
}

// The Japanese forms are UTF-8 as standard error needs them (the literals
// themselves are CP932); every part lands where its number says.
TEST(BatchMessages, BothFormsFillTheirPartsInPlace)
{
    EXPECT_EQ(BatchText(MessageLanguage::English, BatchMessage::TooManyJobs, { "64", "4", "16" }),
        "--jobs 64 is more than 4 per CPU; analysing 16 files at once");
    EXPECT_EQ(BatchText(MessageLanguage::Japanese, BatchMessage::TooManyJobs, { "64", "4", "16" }),
        u8"--jobs 64 はCPUあたり4を超えるため、同時に解析するのは16ファイルまでにします");
    EXPECT_EQ(BatchText(MessageLanguage::Japanese, BatchMessage::SheetRowWidth, { "3", "2" }),
        u8"セルが2個ではなく3個あります");
    // A part that holds a "%1" of its own is not filled again.
    EXPECT_EQ(BatchText(MessageLanguage::English, BatchMessage::CannotWrite, { "%2%1.txt" }),
        "cannot write %2%1.txt");
}

TEST(BatchMessages, EveryMessageHasBothForms)
{
    for (int i = 0; i < static_cast<int>(BatchMessage::Count); ++i) {
        const auto message = static_cast<BatchMessage>(i);
        const std::string english = BatchText(MessageLanguage::English, message, { "A", "B", "C" });
        const std::string japanese = BatchText(MessageLanguage::Japanese, message, { "A", "B", "C" });
        EXPECT_FALSE(english.empty()) << i;
        EXPECT_NE(english, japanese) << i;
        EXPECT_EQ(japanese.find("\xEF\xBF\xBD"), std::string::npos) << i << ": " << japanese;
        // Each form names the same parts.
        for (const char* part : { "A", "B", "C" })
            EXPECT_EQ(english.find(part) == std::string::npos, japanese.find(part) == std::string::npos)
                << i << " " << part << ": " << japanese;
    }
}

// The core's own errors follow the language chosen at start.
TEST(BatchMessages, ErrorsOfTheCoreFollowTheChosenLanguage)
{
    SampleSheet sheet;
    std::vector<ReferenceActivity> activities;
    std::string english, japanese, englishActivity, japaneseActivity;
    ASSERT_FALSE(ParseSampleSheet("file,colour\n", sheet, english));
    ASSERT_FALSE(ParseReferenceActivities("137Cs=0:0.03", ',', activities, englishActivity));
    SetMessageLanguage(MessageLanguage::Japanese);
    EXPECT_FALSE(ParseSampleSheet("file,colour\n", sheet, japanese));
    EXPECT_FALSE(ParseReferenceActivities("137Cs=0:0.03", ',', activities, japaneseActivity));
    SetMessageLanguage(MessageLanguage::English);
    EXPECT_EQ(english, "line 1: unknown column \"colour\"");
    EXPECT_EQ(japanese, u8"1行目：知らない列「colour」があります");
    EXPECT_EQ(englishActivity, "the activity of 137Cs must be a number above 0");
    EXPECT_EQ(japaneseActivity, u8"137Cs の放射能は0より大きい数でなければなりません");
}

class BatchMessageLine : public JapaneseLocale {
protected:
    // What PrintBatchMessage writes.
    static std::string Printed(const std::string& text)
    {
        std::FILE* stream = std::tmpfile();
        PrintBatchMessage(stream, text);
        std::rewind(stream);
        std::string bytes;
        for (int c; (c = std::fgetc(stream)) != EOF;)
            bytes += static_cast<char>(c);
        std::fclose(stream);
        return bytes;
    }
};

TEST_F(BatchMessageLine, ReachesAnEucJpTerminalInEucJp)
{
    if (!Use("ja_JP.EUC-JP", "EUC-JP"))
        GTEST_SKIP() << "no ja_JP.EUC-JP locale and localedef could not make one";
    EXPECT_EQ(Printed(u8"a.csv: 書き込めません"),
        "Vellumir: a.csv: \xBD\xF1\xA4\xAD\xB9\xFE\xA4\xE1\xA4\xDE\xA4\xBB\xA4\xF3\n");
}

// Under UTF-8 and under the C locale the bytes go out as they are: file
// names keep theirs, even where they are no text.
TEST_F(BatchMessageLine, KeepsItsBytesUnderUtf8AndTheCLocale)
{
    const std::string text = u8"\xFF\xFE.ats: 書き込めません";
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(Printed(text), "Vellumir: " + text + "\n");
    if (!Use("ja_JP.UTF-8", "UTF-8"))
        GTEST_SKIP() << "no ja_JP.UTF-8 locale and localedef could not make one";
    EXPECT_EQ(Printed(text), "Vellumir: " + text + "\n");
}

} // namespace
