// The messages of the runs without a window: written in Japanese (the
// language they are looked up in until an English translation is
// installed), their parts filled in where their numbers say, and a line
// reaching standard error in the locale's own encoding.
#include "app/BatchMessages.h"

#include "JapaneseLocale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The literals are CP932; the texts come out as UTF-8, as standard error
// needs them, with every part where its number says.
TEST(BatchMessages, FillTheirPartsInPlace)
{
    EXPECT_EQ(BatchText(BatchMessage::TooManyJobs, { "64", "4", "16" }),
        u8"--jobs 64 はCPUあたり4を超えるため、同時に解析するのは16ファイルまでにします");
    EXPECT_EQ(BatchText(BatchMessage::SheetRowWidth, { "3", "2" }), u8"セルが2個ではなく3個あります");
    // A part that holds a "%1" of its own is not filled again.
    EXPECT_EQ(BatchText(BatchMessage::CannotWrite, { "%2%1.txt" }), u8"%2%1.txt を書き込めません");
    // A number without its part stays as it is.
    EXPECT_EQ(BatchText(BatchMessage::IsDamaged), u8"%1 が壊れています");
}

TEST(BatchMessages, EveryMessageIsWholeUtf8)
{
    for (int i = 0; i < static_cast<int>(BatchMessage::Count); ++i) {
        const std::string text = BatchText(static_cast<BatchMessage>(i), { "A", "B", "C" });
        EXPECT_FALSE(text.empty()) << i;
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << i << ": " << text;
    }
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
