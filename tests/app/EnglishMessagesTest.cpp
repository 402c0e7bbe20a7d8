// What the runs without a window print under an English locale: each batch
// message in English with the same parts as its Japanese, the core's errors
// worded with them, the usage errors and the progress line; and the
// Japanese again once the Japanese start's translations are back.
#include "app/AnalyseProgress.h"
#include "app/BatchMessages.h"
#include "app/ProgramOptions.h"
#include "fit/ReferenceDefFile.h"
#include "sample/SampleSheet.h"

#include "LocaleLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::initializer_list<std::string_view> kParts = { "{1}", "{2}", "{3}" };

// How often each of kParts occurs in text.
std::vector<int> PartCounts(const std::string& text)
{
    std::vector<int> counts;
    for (const std::string_view part : kParts) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        counts.push_back(count);
    }
    return counts;
}

TEST(EnglishMessages, EveryBatchMessageNamesTheSamePartsInEnglish)
{
    std::vector<std::string> japanese;
    for (int i = 0; i < static_cast<int>(BatchMessage::Count); ++i)
        japanese.push_back(BatchText(static_cast<BatchMessage>(i), kParts));
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    for (int i = 0; i < static_cast<int>(BatchMessage::Count); ++i) {
        const std::string text = BatchText(static_cast<BatchMessage>(i), kParts);
        EXPECT_NE(text, japanese[i]) << i;
        EXPECT_EQ(PartCounts(text), PartCounts(japanese[i])) << text << " / " << japanese[i];
    }
}

TEST(EnglishMessages, TheCoresErrorsFollowTheInstalledLanguage)
{
    SampleSheet sheet;
    std::vector<ReferenceActivity> activities;
    std::string english, japanese, englishActivity, japaneseActivity;
    {
        const ScopedLocaleLanguage inEnglish("en_US.UTF-8");
        ASSERT_TRUE(inEnglish.Installed());
        EXPECT_FALSE(ParseSampleSheet("file,colour\n", sheet, english));
        EXPECT_FALSE(ParseReferenceActivities("137Cs=0:0.03", ',', activities, englishActivity));
    }
    EXPECT_FALSE(ParseSampleSheet("file,colour\n", sheet, japanese));
    EXPECT_FALSE(ParseReferenceActivities("137Cs=0:0.03", ',', activities, japaneseActivity));
    EXPECT_EQ(english, "line 1: unknown column \"colour\"");
    EXPECT_EQ(japanese, u8"1行目：知らない列「colour」があります");
    EXPECT_EQ(englishActivity, "the activity of 137Cs must be a number above 0");
    EXPECT_EQ(japaneseActivity, u8"137Cs の放射能は0より大きい数でなければなりません");
}

// A usage error is worded when it is shown, in the language installed then.
TEST(EnglishMessages, UsageErrorsAndTheProgressLineFollowTheInstalledLanguage)
{
    const char* const argv[] = { "Vellumir", "--analyse", "--sampled", "2024-05-01", "a.ats", nullptr };
    const UsageProblem problem = ParseProgramOptions(5, argv).error;
    EXPECT_EQ(UsageErrorText(problem),
        u8"--sampled には「2024-05-01」ではなく「YYYY-MM-DD HH:MM」の形の日時を指定してください");
    EXPECT_EQ(AnalyseProgress::Line(340, 1000, 4.0),
        u8" 340/1000 [##########--------------------]   85.0 ファイル/秒");
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    EXPECT_EQ(UsageErrorText(problem), "--sampled needs a date as \"YYYY-MM-DD HH:MM\", not \"2024-05-01\"");
    EXPECT_EQ(
        AnalyseProgress::Line(340, 1000, 4.0), " 340/1000 [##########--------------------]   85.0 files/s");
}

} // namespace
